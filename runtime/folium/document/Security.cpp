/*
 * Keeps a document's encryption settings and turns them into the parameters of the qpdf writer
 * when the document is saved. setSecurityRecord checks the key length and stores the record in the
 * document; applySecurity later settles the passwords and branches on the revision. Revision four
 * is computed into a tiny model file whose encryption the writer copies as AES, after which the
 * cipher may be switched to RC4. The other revisions go through the writer's own setters.
 */
#include "runtime/folium/document/Security.h"

#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"
#include "runtime/system/Text.h"

#include <fmt/format.h>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

namespace sheetwright::folium {

namespace {

// Both lengths are in bytes: 5 bytes make a 40-bit key and 16 bytes a 128-bit key.
constexpr int kShortKeyLength = 5;
constexpr int kLongKeyLength = 16;

// Serves as the model file's identifier and, written in hex, as an owner's password of 32
// characters.
std::string randomBytes() {
    std::string bytes(16, '\0');
    QUtil::initializeWithRandomBytes(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    return bytes;
}

// The object model's own setters always grant accessibility at revision 4. It does copy any permissions
// from another file, though, so it is shown one that has nothing but the wanted encryption dictionary.
void copyRevisionFour(QPDFWriter& writer, const StandardSecurityRecord& record, const std::string& user,
                      const std::string& owner) {
    constexpr int kAlgorithm = 4;
    constexpr int kRevision = 4;
    constexpr std::uint32_t kReservedBits = 3;
    // The format wants the two lowest permission bits to be zero and /P to be a signed 32-bit
    // number, hence the mask and the cast.
    const auto permissions = static_cast<std::int32_t>(record.permissions & ~kReservedBits);
    // The identifier goes into the key derivation, so the same bytes must reach both
    // compute_encryption_O_U and the model's /ID. With different ones the user password would not
    // open the model.
    const std::string id = randomBytes();
    std::string ownerCheck;
    std::string userCheck;
    QPDF::compute_encryption_O_U(user.c_str(), owner.c_str(), kAlgorithm, kRevision, kLongKeyLength,
                                 permissions, record.encryptMetadata, id, ownerCheck, userCheck);

    // The header is all that precedes the cross-reference table, so its size is the offset after
    // startxref: 9 bytes here. Text added to the body moves the offset along with it.
    const std::string body = "%PDF-1.6\n";
    const std::string file = fmt::format("{0}xref\n0 1\n0000000000 65535 f \ntrailer\n"
                                         "<< /Size 1 /Root << /Pages << >> >> /ID [<{1}> <{1}>] /Encrypt << "
                                         "/Filter /Standard /V {2} /R {3} /Length 128"
                                         " /P {4} /O <{5}> /U <{6}> /EncryptMetadata {7} /CF << /StdCF << "
                                         "/CFM /AESV2 >> >> /StmF /StdCF /StrF /StdCF"
                                         " >> >>\nstartxref\n{8}\n%%EOF\n",
                                         body, QUtil::hex_encode(id), kAlgorithm, kRevision, permissions,
                                         QUtil::hex_encode(ownerCheck), QUtil::hex_encode(userCheck),
                                         record.encryptMetadata, body.size());
    QPDF model;
    model.setSuppressWarnings(true);
    model.processMemoryFile("encryption", file.data(), file.size(), user.c_str());
    writer.copyEncryptionParameters(model);
}

// The writer copies revision 4 only as AES and has no setter for the cipher alone, so RC4 is chosen in its
// parameters directly. The key does not depend on the cipher, only the crypt filter that names it.
struct WriterCipher {
    // Declared without a body; the argument of type WriterCipher lets chooseRc4 find these
    // functions by argument-dependent lookup.
    friend constexpr auto writerParameters(WriterCipher);
    friend constexpr auto usesAes(WriterCipher);
    friend constexpr auto encryptionDictionary(WriterCipher);
};

template <auto Parameters, auto Aes, auto Dictionary>
struct ReachWriterCipher {
    friend constexpr auto writerParameters(WriterCipher) { return Parameters; }
    friend constexpr auto usesAes(WriterCipher) { return Aes; }
    friend constexpr auto encryptionDictionary(WriterCipher) { return Dictionary; }
};

// The access rules are not applied to the arguments of an explicit instantiation, so private
// members can be named here. Instantiating the template defines the three friend functions, whose
// deduced return types must be known before chooseRc4 uses them. If qpdf renames one of these
// members, this line stops compiling.
template struct ReachWriterCipher<&QPDFWriter::m, &QPDFWriter::Members::encrypt_use_aes,
                                  &QPDFWriter::Members::encryption_dictionary>;

// Has to run after copyRevisionFour, since copying the parameters sets these same fields.
void chooseRc4(QPDFWriter& writer) {
    auto& parameters = *(writer.*writerParameters(WriterCipher{}));
    parameters.*usesAes(WriterCipher{}) = false;
    (parameters.*encryptionDictionary(WriterCipher{}))["/CF"] =
        "<< /StdCF << /AuthEvent /DocOpen /CFM /V2 /Length 16 >> >>";
}

void applyRc4(QPDFWriter& writer, const StandardSecurityRecord& record, const char* user, const char* owner) {
    using enum Permission;
    const auto allows = [&](Permission permission) {
        return (record.permissions & static_cast<std::uint32_t>(permission)) != 0;
    };
    // High quality counts only if printing is allowed at all.
    const qpdf_r3_print_e printing = !allows(Print)             ? qpdf_r3p_none
                                     : allows(HighQualityPrint) ? qpdf_r3p_full
                                                                : qpdf_r3p_low;
    // Revision two knows only 40-bit keys, so a key length of 6 already selects revision three.
    // Its setter also has no arguments for accessibility, assembling or filling in forms, and
    // those wishes are dropped there.
    if (record.revision == SecurityRevision::Three || record.keyLength > kShortKeyLength)
        writer.setR3EncryptionParametersInsecure(user, owner, allows(Accessibility), allows(Copy),
                                                 allows(Assemble), allows(Annotate), allows(FillForms),
                                                 allows(Change), printing);
    else
        writer.setR2EncryptionParametersInsecure(user, owner, allows(Print), allows(Change), allows(Copy),
                                                 allows(Annotate));
}

// Gives nothing when a character has no place in PDFDocEncoding. A zero byte is refused too,
// because the passwords are later passed as C strings, which would end at it.
std::optional<std::string> encodePassword(std::u16string_view password) {
    std::string bytes;
    if (!QUtil::utf8_to_pdf_doc(toUtf8(password), bytes) || bytes.find('\0') != std::string::npos)
        return std::nullopt;
    return bytes;
}

// Only stores the record, which takes effect at the next save. The length must lie from 5 to 16
// bytes.
void setSecurityRecord(Document* doc, const StandardSecurityRecord& record) {
    if (record.keyLength < kShortKeyLength || record.keyLength > kLongKeyLength)
        fail(ErrorCode::Security, fmt::format("a key cannot be {} bytes long", record.keyLength));
    required(doc).security = record;
}

} // namespace

void applySecurity(QPDFWriter& writer, const StandardSecurityRecord& record) {
    // Without an open password the user password is empty: the file opens for anyone, but under
    // the restrictions.
    const std::string user = record.openPassword.value_or("");
    // An empty owner's password would let the open password lift every restriction.
    const std::string owner = record.permissionsPassword.value_or(QUtil::hex_encode(randomBytes()));
    // The record's key length plays no part in revision four, which is computed with 16 bytes
    // throughout.
    if (record.revision == SecurityRevision::Four) {
        copyRevisionFour(writer, record, user, owner);
        if (record.cipher != Cipher::Aes)
            chooseRc4(writer);
    } else {
        applyRc4(writer, record, user.c_str(), owner.c_str());
    }
}

void addSecurityOperations(Tables& tables) {
    tables.docTree.encodePassword = entry<encodePassword>;
    tables.docTree.setSecurityRecord = entry<setSecurityRecord>;
}

} // namespace sheetwright::folium
