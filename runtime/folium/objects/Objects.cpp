// Making, reading and changing PDF objects.

#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/core/Failure.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/objects/ObjectDoc.h"

namespace sheetwright::folium {

namespace {

ObjectType typeOf(Object object) {
    // The null object becomes a null node, so it is a type like the others here and not an error.
    // Kinds of node without a case count as Null too.
    switch (nodeOf(object).getTypeCode()) {
    case ot_boolean:
        return ObjectType::Boolean;
    case ot_integer:
        return ObjectType::Integer;
    case ot_real:
        return ObjectType::Real;
    case ot_string:
        return ObjectType::String;
    case ot_name:
        return ObjectType::Name;
    case ot_array:
        return ObjectType::Array;
    case ot_dictionary:
        return ObjectType::Dict;
    case ot_stream:
        return ObjectType::Stream;
    default:
        return ObjectType::Null;
    }
}

// The check through which the readers below pass: it gives the node only when the type matches
// exactly, so an Integer is refused where a Real is asked for.
Node typed(Object object, ObjectType type) {
    if (typeOf(object) != type)
        fail(ErrorCode::BadParameter,
             std::string("a PDF object has the unexpected type ") + nodeOf(object).getTypeName());
    return nodeOf(object);
}

Node dictOf(Object object) {
    // A stream stands for its own dictionary, so the dictionary operations work on both.
    return typeOf(object) == ObjectType::Stream ? nodeOf(object).getDict() : typed(object, ObjectType::Dict);
}

Object nullObj() {
    return {};
}

Object newBoolean(ObjectDoc* doc, bool value) {
    return required(doc).handle(Node::newBool(value));
}

Object newInteger(ObjectDoc* doc, std::int64_t value) {
    return required(doc).handle(Node::newInteger(value));
}

Object newFixed(ObjectDoc* doc, Fixed value) {
    constexpr int kDecimals = 5; // all that sixteen bits tell apart
    // Neighbouring values lie 1/65536, or about 0.0000153, apart, which is more than one unit of
    // the fifth decimal. So 1/65536 is written as 0.00002 and 2/65536 as 0.00003, and the two stay
    // distinct.
    return required(doc).handle(Node::newReal(fixedToFloat(value), kDecimals));
}

Object newDouble(ObjectDoc* doc, double value) {
    return required(doc).handle(numberNode(value));
}

Object newName(ObjectDoc* doc, Atom name) {
    return required(doc).handle(nameNode(name));
}

Object newString(ObjectDoc* doc, std::string_view bytes) {
    return required(doc).handle(Node::newString(std::string(bytes)));
}

Object newArray(ObjectDoc* doc) {
    return required(doc).handle(Node::newArray());
}

Object newDict(ObjectDoc* doc) {
    return required(doc).handle(Node::newDictionary());
}

// Encodes plain data the way the attributes announce it. Without a filter the bytes are stored as
// they are; the single name /FlateDecode compresses them; anything else fails, an array of filters
// included.
Node encodedStream(ObjectDoc& doc, std::string_view plainData, Node filter) {
    if (filter.isNull())
        return doc.newStream(plainData);
    if (!filter.isNameAndEquals("/FlateDecode"))
        fail(ErrorCode::BadParameter, "a stream cannot be encoded with " + filter.unparse());
    return doc.newFlateStream(plainData);
}

Object newStream(ObjectDoc* doc, std::string_view data, Object attributes, StreamSource source) {
    Node entries = attributes ? typed(attributes, ObjectType::Dict) : Node::newDictionary();
    // Only plain data are encoded here. Data from another source must already match the /Filter in
    // the attributes, which the loop below copies unchanged.
    Node stream = source == StreamSource::Plain
                      ? encodedStream(required(doc), data, entries.getKey("/Filter"))
                      : required(doc).newStream(data);
    for (const auto& [key, value] : entries.getDictAsMap()) {
        // The /Length of the attributes may count other bytes than those stored, for instance the
        // plain ones, so the length that belongs to the new data stays.
        if (key != "/Length")
            stream.getDict().replaceKey(key, value);
    }
    return doc->handle(stream);
}

Object makeIndirect(Object object) {
    // The slot itself is changed, so this handle and its copies now name the indirect object,
    // while the slots of other handles are left alone. A second call finds the node indirect and
    // does nothing.
    if (!nodeOf(object).isIndirect())
        object.slot->node = ownerOf(object).indirect(nodeOf(object));
    return object;
}

ObjectDoc* ownerDoc(Object object) {
    return &ownerOf(object);
}

bool equal(Object first, Object second) {
    Node a = nodeOf(first);
    Node b = nodeOf(second);
    // Numbers compare by value across types, so the integer 1 equals the real 1.0, although their
    // text differs.
    if (a.isNumber() && b.isNumber())
        return a.getNumericValue() == b.getNumericValue();
    // Other scalars compare by their written form with references resolved, so a name and a string
    // of the same letters differ, and two nulls are equal.
    if (a.isScalar() && b.isScalar())
        return a.unparseResolved() == b.unparseResolved();
    // Containers compare by identity, not by content: two empty arrays made separately are not
    // equal.
    return a.isSameObjectAs(b);
}

bool booleanValue(Object object) {
    return typed(object, ObjectType::Boolean).getBoolValue();
}

double floatValue(Object object) {
    // Integers are let through first, because typed() would refuse them as Reals.
    return (typeOf(object) == ObjectType::Integer ? nodeOf(object) : typed(object, ObjectType::Real))
        .getNumericValue();
}

std::int64_t intValue(Object object) {
    constexpr double kLargest = 9e18;
    if (typeOf(object) == ObjectType::Integer)
        return nodeOf(object).getIntValue();
    // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2. Casting a double outside the
    // range of the integer type is undefined, hence the clamp: 1e30 gives 9000000000000000000.
    return static_cast<std::int64_t>(std::clamp(floatValue(object), -kLargest, kLargest));
}

Atom nameValue(Object object) {
    // qpdf's names begin with a slash and atoms are kept without it.
    return atomFromString(typed(object, ObjectType::Name).getName().substr(1));
}

std::string stringValue(Object object) {
    return typed(object, ObjectType::String).getStringValue();
}

Object dictGet(Object dict, Atom key) {
    // A missing key gives a null node, which handle() turns into the null object. A null `dict` is
    // answered likewise, whereas a number or an array fails in dictOf().
    return dict ? ownerOf(dict).handle(dictOf(dict).getKey(slashedName(key))) : Object{};
}

void dictRemove(Object dict, Atom key) {
    dictOf(dict).removeKey(slashedName(key));
}

void dictPut(Object dict, Atom key, Object value) {
    // The null object arrives as a null node, and qpdf removes a key that is set to null.
    dictOf(dict).replaceKey(slashedName(key), nodeOf(value));
}

int arrayLength(Object array) {
    return typed(array, ObjectType::Array).getArrayNItems();
}

Object arrayGet(Object array, int index) {
    // Reading outside the array gives the null object, where arrayPut() fails. A negative index
    // returns before the type of `array` is checked.
    if (index < 0 || index >= arrayLength(array))
        return {};
    return ownerOf(array).handle(nodeOf(array).getArrayItem(index));
}

void arrayPut(Object array, int index, Object value) {
    const int length = arrayLength(array);
    if (index < 0 || index > length)
        fail(ErrorCode::BadParameter, "an array index is out of range");
    // The index just past the end is allowed and lengthens the array by one, so an array can be
    // filled from 0 upwards.
    if (index == length)
        nodeOf(array).appendItem(nodeOf(value));
    else
        nodeOf(array).setArrayItem(index, nodeOf(value));
}

void arrayInsert(Object array, int position, Object value) {
    // More lenient than arrayPut(): insertItem() takes a negative position as the front and one
    // past the end as an append.
    insertItem(typed(array, ObjectType::Array), position, nodeOf(value));
}

std::int64_t streamLength(Object stream) {
    Node length = typed(stream, ObjectType::Stream).getDict().getKey("/Length");
    // The stored, still encoded size, which can differ from the size of what streamData() returns.
    // An entry that is absent or not an integer counts as 0.
    return length.isInteger() ? length.getIntValue() : 0;
}

std::string streamData(Object stream) {
    return decodedData(typed(stream, ObjectType::Stream));
}

Object docRoot(ObjectDoc* doc) {
    ObjectDoc& owner = required(doc);
    return owner.handle(owner.root());
}

} // namespace

// The functions above are local to this source, so callers reach them through this table; a new
// operation needs its own line here.
void addObjectOperations(Tables& tables) {
    ObjLayerTable& table = tables.objLayer;
    table.nullObj = entry<nullObj>;
    table.newBoolean = entry<newBoolean>;
    table.newInteger = entry<newInteger>;
    table.newFixed = entry<newFixed>;
    table.newDouble = entry<newDouble>;
    table.newName = entry<newName>;
    table.newString = entry<newString>;
    table.newArray = entry<newArray>;
    table.newDict = entry<newDict>;
    table.newStream = entry<newStream>;
    table.makeIndirect = entry<makeIndirect>;
    table.typeOf = entry<typeOf>;
    table.ownerDoc = entry<ownerDoc>;
    table.equal = entry<equal>;
    table.booleanValue = entry<booleanValue>;
    table.intValue = entry<intValue>;
    table.floatValue = entry<floatValue>;
    table.nameValue = entry<nameValue>;
    table.stringValue = entry<stringValue>;
    table.dictGet = entry<dictGet>;
    table.dictPut = entry<dictPut>;
    table.dictRemove = entry<dictRemove>;
    table.arrayLength = entry<arrayLength>;
    table.arrayGet = entry<arrayGet>;
    table.arrayPut = entry<arrayPut>;
    table.arrayInsert = entry<arrayInsert>;
    table.streamLength = entry<streamLength>;
    table.streamData = entry<streamData>;
    table.docRoot = entry<docRoot>;
}

} // namespace sheetwright::folium
