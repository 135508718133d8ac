/*
 * Uses HarfBuzz to reduce a face to the given glyphs, and derives from the result what a PDF font
 * has to state about it. The glyphs are collected both in the subsetter's input and in a bit set
 * of CIDs. The subsetter's output then becomes the program, either the whole TrueType file or the
 * CFF table alone. The tag is computed last, since it depends on the bytes of the finished
 * program.
 */
#include "runtime/folium/fonts/FontSubset.h"

#include "runtime/folium/core/Failure.h"

#include <hb-subset.h>
#include <hb.h>
#include <zlib.h>

#include <memory>

namespace sheetwright::folium {
namespace {

// Pairs a HarfBuzz object with its destroy function, so that it is released on every way out, also
// when fail() throws. A null object is not passed to the destroy function.
template <class T>
std::unique_ptr<T, void (*)(T*)> owned(T* object, void (*destroy)(T*)) {
    return {object, destroy};
}

// Takes over the caller's reference. The bytes belong to the blob, so they are copied before it is
// released.
std::string bytesOf(hb_blob_t* referencedBlob) {
    const auto blob = owned(referencedBlob, hb_blob_destroy);
    unsigned size = 0;
    const char* data = hb_blob_get_data(blob.get(), &size);
    return size == 0 ? std::string() : std::string(data, size);
}

/// A viewer needs the outlines and their widths, but nothing that shapes text.
void dropUnneededTables(hb_subset_input_t* input) {
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : {"GSUB", "GPOS", "GDEF", "BASE", "MATH", "STAT", "VORG", "vhea", "vmtx", "hdmx",
                            "gasp", "fvar", "gvar", "avar", "cvar", "HVAR", "VVAR", "MVAR"})
        hb_set_add(dropped, hb_tag_from_string(tag, -1));
}

// The highest bit of a byte stands for its lowest CID. CID 10 lies in byte 1 under the mask 0x80
// >> 2 = 0x20. The string grows with zero bytes as needed, so CIDs may come in any order and more
// than once.
void mark(std::string& bits, std::size_t cid) {
    if (bits.size() <= cid / 8)
        bits.resize(cid / 8 + 1);
    bits[cid / 8] = static_cast<char>(bits[cid / 8] | 0x80 >> cid % 8);
}

std::string tagOf(const std::string& program) {
    constexpr int kLetters = 26;
    // Derived from the content, so equal programs get equal tags. The checksum is written in base
    // 26 with the lowest digit first: 27 would give BBAAAA. Six letters cannot hold all 32 bits,
    // so the highest part is dropped.
    auto digest = crc32_z(0, reinterpret_cast<const Bytef*>(program.data()), program.size());
    std::string tag(6, 'A');
    for (char& letter : tag) {
        letter = static_cast<char>('A' + digest % kLetters);
        digest /= kLetters;
    }
    return tag;
}

} // namespace

FontSubset makeFontSubset(const Face& face, std::span<const GlyphId> glyphs) {
    // A CID-keyed font names its glyphs itself, so it can close the gaps, which are most of its size.
    const bool keepsIds = face.format() != OutlineFormat::CidKeyedCff;
    const auto input = owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    if (!input)
        throw std::bad_alloc();
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_DESUBROUTINIZE |
                                               HB_SUBSET_FLAGS_NOTDEF_OUTLINE |
                                               (keepsIds ? HB_SUBSET_FLAGS_RETAIN_GIDS : 0));
    dropUnneededTables(input.get());
    FontSubset subset;
    // Glyph 0 is in the subset even if no text shows it, so it is marked without being asked for.
    mark(subset.cidSet, kNotdefGlyph);
    for (const GlyphId glyph : glyphs) {
        hb_set_add(hb_subset_input_glyph_set(input.get()), glyph);
        mark(subset.cidSet, glyph);
    }

    const auto file = owned(hb_blob_create_from_file(face.path().c_str()), hb_blob_destroy);
    const auto whole =
        owned(hb_face_create(file.get(), static_cast<unsigned>(face.indexInFile())), hb_face_destroy);
    const auto part = owned(hb_subset_or_fail(whole.get(), input.get()), hb_face_destroy);
    // A failed cut and a missing CFF table both leave the program empty and end in the one error
    // below. Past that error `part` cannot be null, which the loop over its glyphs relies on.
    if (part) {
        const bool trueType = face.format() == OutlineFormat::TrueType;
        subset.program = bytesOf(trueType ? hb_face_reference_blob(part.get())
                                          : hb_face_reference_table(part.get(), HB_TAG('C', 'F', 'F', ' ')));
    }
    if (subset.program.empty())
        fail(ErrorCode::Font, "the font " + face.path() + " cannot be embedded");

    // The gaps are empty glyphs, which the set has to list too.
    for (std::size_t glyph = 0; keepsIds && glyph < hb_face_get_glyph_count(part.get()); ++glyph)
        mark(subset.cidSet, glyph);
    subset.tag = tagOf(subset.program);
    return subset;
}

} // namespace sheetwright::folium
