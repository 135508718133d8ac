// The object layer: PDF objects, and documents that are nothing but objects.
#pragma once

#include "runtime/folium/api/Handles.h"
#include "runtime/folium/api/Numbers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sheetwright::folium {

enum class ObjectType { Null, Integer, Real, Boolean, Name, String, Dict, Array, Stream };

enum class StreamSource {
    Encoded, // stored as it is
    Plain,   // the library encodes it with the filter that the attributes name, if any
};

struct ObjLayerTable {
    /// New objects are direct, except streams.
    Object (*nullObj)();
    Object (*newBoolean)(ObjectDoc* doc, bool value);
    Object (*newInteger)(ObjectDoc* doc, std::int64_t value);
    Object (*newFixed)(ObjectDoc* doc, Fixed value);
    Object (*newDouble)(ObjectDoc* doc, double value);
    Object (*newName)(ObjectDoc* doc, Atom name);
    Object (*newString)(ObjectDoc* doc, std::string_view bytes);
    Object (*newArray)(ObjectDoc* doc);
    Object (*newDict)(ObjectDoc* doc);
    /// Copies the data and the entries of `attributes` (a dictionary or the null object) at once, and sets
    /// "Length".
    Object (*newStream)(ObjectDoc* doc, std::string_view data, Object attributes, StreamSource source);
    /// The same for a file, which is encoded at once and never held in memory. The attributes' "Filter" is
    /// "FlateDecode"; or "JBIG2Decode", with the parameters "Width" and "Height"; or "DCTDecode", with
    /// "Columns", "Rows", "Colors" and "QFactor". An image too large for DCT gets Flate.
    Object (*newStreamFromFile)(ObjectDoc* doc, const FilePath& path, Object attributes, Object parameters);
    /// Gives the object a number, so that it is written once however often it is referred to. Returns the
    /// object.
    Object (*makeIndirect)(Object object);

    ObjectType (*typeOf)(Object object);
    ObjectDoc* (*ownerDoc)(Object object);
    /// Dictionaries, arrays and streams are equal when they are the same object, the rest when their values
    /// are.
    bool (*equal)(Object first, Object second);

    /// Each raises an error for an object of another type; the two kinds of number stand for each other.
    bool (*booleanValue)(Object object);
    std::int64_t (*intValue)(Object object);
    double (*floatValue)(Object object);
    Atom (*nameValue)(Object object);
    std::string (*stringValue)(Object object);

    /// A stream answers for its dictionary. An absent key gives the null object, and so does any key of the
    /// null object.
    Object (*dictGet)(Object dict, Atom key);
    void (*dictPut)(Object dict, Atom key, Object value);
    void (*dictRemove)(Object dict, Atom key);

    int (*arrayLength)(Object array);
    /// The null object beyond the end.
    Object (*arrayGet)(Object array, int index);
    /// An index equal to the length appends.
    void (*arrayPut)(Object array, int index, Object value);
    /// A position beyond the end, such as kAtEnd, appends.
    void (*arrayInsert)(Object array, int position, Object value);

    /// The number of bytes stored, and the decoded data.
    std::int64_t (*streamLength)(Object stream);
    std::string (*streamData)(Object stream);

    Object (*docRoot)(ObjectDoc* doc);

    /// Documents without pages, kept as bytes that begin with a header line of the caller's, such as
    /// "%PLSCL-1.0".
    ObjectDoc* (*newDoc)();
    std::string (*saveDoc)(ObjectDoc* doc, std::string_view header);
    ObjectDoc* (*openDoc)(std::string_view bytes, std::string_view headerPrefix);
    void (*closeDoc)(ObjectDoc* doc);
};

} // namespace sheetwright::folium
