#include "module/platform/folium/PdfObjects.h"

#include "module/platform/folium/FoliumTables.h"

namespace sheetwright {

namespace {

struct ObjectMaker {
    folium::ObjectDoc* doc;

    folium::Object operator()(folium::Object object) const { return object; }
    folium::Object operator()(bool value) const { return ObjLayer.newBoolean(doc, value); }
    folium::Object operator()(std::int64_t value) const { return ObjLayer.newInteger(doc, value); }
    folium::Object operator()(double value) const { return ObjLayer.newDouble(doc, value); }
    folium::Object operator()(folium::Atom name) const { return ObjLayer.newName(doc, name); }
    folium::Object operator()(std::string_view bytes) const { return ObjLayer.newString(doc, bytes); }
    folium::Object operator()(std::u16string_view text) const {
        return ObjLayer.newString(doc, SvcExtra.textToStringBytes(text));
    }
    folium::Object operator()(const folium::Rect& rect) const {
        return MakeArray(doc, {rect.left, rect.bottom, rect.right, rect.top});
    }
    folium::Object operator()(const folium::Matrix& m) const {
        return MakeArray(doc, {m.a, m.b, m.c, m.d, m.h, m.v});
    }
};

} // namespace

folium::Object PdfValue::in(folium::ObjectDoc* doc) const {
    return std::visit(ObjectMaker{doc}, value_);
}

folium::Object MakeDict(folium::ObjectDoc* doc, std::initializer_list<PdfEntry> entries) {
    const folium::Object dict = ObjLayer.newDict(doc);
    DictPut(dict, entries);
    return dict;
}

folium::Object MakeArray(folium::ObjectDoc* doc, std::initializer_list<PdfValue> items) {
    const folium::Object array = ObjLayer.newArray(doc);
    for (const PdfValue& item : items)
        ArrayAppend(array, item);
    return array;
}

folium::Object MakeStream(folium::ObjectDoc* doc, std::string_view data,
                          std::initializer_list<PdfEntry> entries) {
    return ObjLayer.newStream(doc, data, MakeDict(doc, entries), folium::StreamSource::Plain);
}

folium::Object DictGet(folium::Object dict, std::string_view key) {
    return ObjLayer.dictGet(dict, FoliumCore.atomFromString(key));
}

void DictPut(folium::Object dict, std::string_view key, const PdfValue& value) {
    ObjLayer.dictPut(dict, FoliumCore.atomFromString(key), value.in(ObjLayer.ownerDoc(dict)));
}

void DictPut(folium::Object dict, std::initializer_list<PdfEntry> entries) {
    for (const PdfEntry& entry : entries)
        DictPut(dict, entry.key, entry.value);
}

void ArrayAppend(folium::Object array, const PdfValue& value) {
    ObjLayer.arrayInsert(array, folium::kAtEnd, value.in(ObjLayer.ownerDoc(array)));
}

folium::ObjectDoc* ObjectDocOf(folium::Page* page) {
    return DocTree.objLayerDoc(DocTree.pageDoc(page));
}

} // namespace sheetwright
