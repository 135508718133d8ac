/*
 * Reads, changes and writes the XMP packet that the document's root refers to. Each change takes
 * the same path: the stream's text is parsed into a Packet, properties are set in its tree, and
 * store writes the whole tree as a new stream. setProperty begins with an empty packet where there
 * is none, while synchronizeMetadata then does nothing. Synchronizing goes from the document
 * information to the packet, and also writes cleaned texts back, so that both say the same.
 */
#include "runtime/folium/document/Metadata.h"

#include "runtime/folium/core/Tables.h"
#include "runtime/folium/core/TextStrings.h"
#include "runtime/folium/document/Document.h"
#include "runtime/system/Text.h"

#include <pugixml.hpp>

#include <sstream>

namespace sheetwright::folium {

namespace {

// The wrapper, its identifier and the namespace names are fixed by the XMP standard, ISO 16684-1.
constexpr std::string_view kEmptyPacket =
    "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
    "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"></rdf:RDF>"
    "</x:xmpmeta><?xpacket end=\"w\"?>";
constexpr XmpSchema kDublinCore{"http://purl.org/dc/elements/1.1/", "dc"};
constexpr XmpSchema kBasic{"http://ns.adobe.com/xap/1.0/", "xmp"};
constexpr XmpSchema kPdf{"http://ns.adobe.com/pdf/1.3/", "pdf"};

// How a value stands in the packet. Text and Date are plain elements, though a date is first
// rewritten by xmpDate. Alternatives is a list by language, and Sequence an ordered list, each
// written with one item.
enum class Shape { Text, Date, Alternatives, Sequence };

struct Counterpart {
    const char* infoKey;
    XmpSchema schema;
    std::string_view property;
    Shape shape;
};

// PDF/A wants these pairs to agree. The shape is the one XMP sets for the property, so a title is
// a list by language and an author an item of a sequence.
constexpr Counterpart kCounterparts[] = {
    {"/Title", kDublinCore, "title", Shape::Alternatives},
    {"/Author", kDublinCore, "creator", Shape::Sequence},
    {"/Subject", kDublinCore, "description", Shape::Alternatives},
    {"/Keywords", kPdf, "Keywords", Shape::Text},
    {"/Producer", kPdf, "Producer", Shape::Text},
    {"/Creator", kBasic, "CreatorTool", Shape::Text},
    {"/CreationDate", kBasic, "CreateDate", Shape::Date},
    {"/ModDate", kBasic, "ModifyDate", Shape::Date},
};

// rdf_ is only a handle into the tree that xml_ owns, so it is of use as long as the Packet lives.
class Packet {
public:
    explicit Packet(std::string_view text) {
        // The default options drop processing instructions. Without parse_pi the xpacket lines
        // around the metadata would be lost when it is written again.
        if (xml_.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_pi,
                             pugi::encoding_utf8))
            rdf_ = xml_.find_node(
                [](pugi::xml_node node) { return std::string_view(node.name()) == "rdf:RDF"; });
        // Catches both text that does not parse and XML without an rdf:RDF element, since rdf_
        // stays empty in either case.
        if (!rdf_)
            fail(ErrorCode::BadDocument, "the metadata are not well-formed XMP");
    }

    // XMP lets a simple property be an attribute or an element of a description. Both forms are
    // removed from every description first, or an old value would stand beside the new one.
    void set(const XmpSchema& schema, std::string_view property, Shape shape, const std::string& value) {
        const std::string name = std::string(schema.prefix) + ':' + std::string(property);
        for (pugi::xml_node description : rdf_.children("rdf:Description")) {
            description.remove_attribute(name.c_str());
            description.remove_child(name.c_str());
        }

        // The holder moves inwards as elements are added, so the text lands in the innermost. For
        // a title, dc:title holds an rdf:Alt, which holds an rdf:li marked x-default with the
        // text.
        pugi::xml_node holder = descriptionOf(schema).append_child(name.c_str());
        if (shape == Shape::Sequence)
            holder = holder.append_child("rdf:Seq").append_child("rdf:li");
        if (shape == Shape::Alternatives) {
            holder = holder.append_child("rdf:Alt").append_child("rdf:li");
            holder.append_attribute("xml:lang") = "x-default";
        }
        // The value is given as plain text, and pugixml escapes characters such as the ampersand
        // on saving.
        holder.text() = value.c_str();
    }

    std::string text() const {
        std::ostringstream out;
        // No XML declaration is written, because the packet has to begin with its xpacket line.
        xml_.save(out, " ",
                  pugi::format_indent | pugi::format_no_declaration | pugi::format_no_empty_element_tags);
        return out.str();
    }

private:
    // Uses a description that itself declares the prefix for this very namespace, and otherwise
    // adds one that does. So the prefixed name appended by set is always bound to the right
    // namespace. An empty rdf:about means the document that holds the packet.
    pugi::xml_node descriptionOf(const XmpSchema& schema) {
        const std::string declaration = "xmlns:" + std::string(schema.prefix);
        const std::string name(schema.namespaceName);
        pugi::xml_node description =
            rdf_.find_child_by_attribute("rdf:Description", declaration.c_str(), name.c_str());
        if (!description) {
            description = rdf_.append_child("rdf:Description");
            description.append_attribute("rdf:about") = "";
            description.append_attribute(declaration.c_str()) = name.c_str();
        }
        return description;
    }

    pugi::xml_document xml_;
    pugi::xml_node rdf_;
};

// "D:20240305070809+05'30'" becomes "2024-03-05T07:08:09+05:30". Nothing for a date that gives less than the
// second.
std::optional<std::string> xmpDate(const std::string& date) {
    // Two characters for "D:" and fourteen digits from the year to the second come before the
    // zone.
    constexpr std::size_t kZoneStart = 16;
    if (date.size() < kZoneStart || !date.starts_with("D:"))
        return std::nullopt;
    const std::string zone = date.substr(kZoneStart);
    // A zone of six or more characters gives its sign and hours from places 0 to 2 and its minutes
    // from 4 and 5, passing over the apostrophe. A lone "Z" is kept, and a date without a zone
    // gets none.
    return date.substr(2, 4) + '-' + date.substr(6, 2) + '-' + date.substr(8, 2) + 'T' + date.substr(10, 2) +
           ':' + date.substr(12, 2) + ':' + date.substr(14, 2) +
           (zone.size() >= 6 ? zone.substr(0, 3) + ':' + zone.substr(4, 2) : zone.substr(0, 1));
}

// The text as XML carries it unchanged: without control characters, and without blanks at its ends.
std::u16string asXmlText(std::u16string text) {
    // A tab or line break also becomes a blank, so "A", a tab and "B" give "A B". The blanks that
    // this leaves at the ends are trimmed afterwards.
    std::ranges::replace_if(
        text, [](char16_t unit) { return unit < u' ' || unit >= 0xFFFE; }, u' ');
    return fromUtf8(toUtf8(trimmed(text)));
}

Node streamOf(Document& doc) {
    return doc.root().getKey("/Metadata");
}

// An empty text stands for a document without metadata, which setProperty takes as the sign to
// begin with kEmptyPacket.
std::string docMetadata(Document* doc) {
    Node stream = streamOf(required(doc));
    return stream.isStream() ? decodedData(stream) : std::string();
}

// Never compressed: PDF/A wants programs that know nothing of PDF to find the packet.
void store(Document& doc, const Packet& packet) {
    Node stream = doc.objects().newStream(packet.text());
    stream.getDict().replaceKey("/Type", Node::newName("/Metadata"));
    stream.getDict().replaceKey("/Subtype", Node::newName("/XML"));
    doc.root().replaceKey("/Metadata", stream);
}

void setDocMetadata(Document* doc, std::string_view metadata) {
    // The text is parsed before anything is stored, so metadata that is not well-formed fails and
    // leaves the old stream in place.
    store(required(doc), Packet(metadata));
}

void setProperty(Document* doc, const XmpSchema& schema, std::string_view property, std::string_view value) {
    // Kept in a variable because the packet is parsed from a view of it.
    const std::string metadata = docMetadata(doc);
    Packet packet(metadata.empty() ? kEmptyPacket : metadata);
    packet.set(schema, property, Shape::Text, std::string(value));
    store(*doc, packet);
}

} // namespace

void synchronizeMetadata(Document& doc) {
    if (!streamOf(doc).isStream())
        return;
    Packet packet(docMetadata(&doc));
    for (const auto& [infoKey, schema, property, shape] : kCounterparts) {
        Node value = doc.info().getKey(infoKey);
        // Where the information lacks an entry, the packet keeps what it says of that property.
        if (!value.isString())
            continue;
        const std::u16string text = asXmlText(textUnicode(value.getStringValue()));
        if (shape != Shape::Date) {
            // The cleaned text also replaces the original entry, or a title with a line break
            // would differ from its counterpart. Dates are not written back, and one that xmpDate
            // cannot read changes neither side.
            doc.info().replaceKey(infoKey, textNode(text));
            packet.set(schema, property, shape, toUtf8(text));
        } else if (const std::optional<std::string> date = xmpDate(toUtf8(text))) {
            packet.set(schema, property, shape, *date);
        }
    }
    store(doc, packet);
}

void addMetadataOperations(Tables& tables) {
    tables.docMeta.setProperty = entry<setProperty>;
    tables.docMeta.docMetadata = entry<docMetadata>;
    tables.docMeta.setDocMetadata = entry<setDocMetadata>;
}

} // namespace sheetwright::folium
