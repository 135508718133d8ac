// A short way to write and read PDF objects:
//
//     DictPut(page, "Group", MakeDict(doc, {{"S", "Transparency"_atom}, {"I", true}, {"BBox", rect}}));
#pragma once

#include "runtime/folium/api/Handles.h"
#include "runtime/folium/api/Numbers.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace sheetwright {

/// Anything that can stand as an object. An atom is a name, narrow text a string of those bytes, wide text a
/// PDF text string, and a rectangle or matrix an array of numbers. Text is only borrowed: this is a type for
/// parameters.
class PdfValue {
public:
    PdfValue(folium::Object object) : value_(object) {}
    template <class Role>
    PdfValue(folium::TreeNode<Role> node) : value_(node.dict) {}
    PdfValue(bool value) : value_(value) {}
    template <std::integral Integer>
    PdfValue(Integer value) : value_(static_cast<std::int64_t>(value)) {}
    PdfValue(double value) : value_(value) {}
    PdfValue(folium::Atom name) : value_(name) {}
    PdfValue(const char* bytes) : value_(std::string_view(bytes)) {}
    PdfValue(std::string_view bytes) : value_(bytes) {}
    PdfValue(const std::string& bytes) : value_(std::string_view(bytes)) {}
    PdfValue(const char16_t* text) : value_(std::u16string_view(text)) {}
    PdfValue(std::u16string_view text) : value_(text) {}
    PdfValue(const std::u16string& text) : value_(std::u16string_view(text)) {}
    PdfValue(const folium::Rect& rect) : value_(rect) {}
    PdfValue(const folium::Matrix& matrix) : value_(matrix) {}

    folium::Object in(folium::ObjectDoc* doc) const;

private:
    std::variant<folium::Object, bool, std::int64_t, double, folium::Atom, std::string_view,
                 std::u16string_view, folium::Rect, folium::Matrix>
        value_;
};

struct PdfEntry {
    std::string_view key;
    PdfValue value;
};

/// Direct objects; ObjLayer.makeIndirect gives them a number. An entry whose value is the null object is left
/// out.
folium::Object MakeDict(folium::ObjectDoc* doc, std::initializer_list<PdfEntry> entries = {});
folium::Object MakeArray(folium::ObjectDoc* doc, std::initializer_list<PdfValue> items = {});

/// A stream of `data`, which the library encodes with the "Filter" among the entries, if there is one.
folium::Object MakeStream(folium::ObjectDoc* doc, std::string_view data,
                          std::initializer_list<PdfEntry> entries = {});

folium::Object DictGet(folium::Object dict, std::string_view key);
void DictPut(folium::Object dict, std::string_view key, const PdfValue& value);
void DictPut(folium::Object dict, std::initializer_list<PdfEntry> entries);
void ArrayAppend(folium::Object array, const PdfValue& value);

/// The object-layer document in which a page's objects are made.
folium::ObjectDoc* ObjectDocOf(folium::Page* page);

} // namespace sheetwright
