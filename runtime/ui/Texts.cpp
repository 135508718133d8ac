/*
 * Maps the numbers by which texts are requested to the English wording. The table is fixed at
 * compile time and the lookup reads it from the top, so nothing is set up first and nothing is
 * shared that could change. A number that is not in the table gives an empty text instead of an
 * error.
 */
#include "runtime/ui/Texts.h"

#include <utility>

namespace sheetwright::ui {
namespace {

using enum TextId;

// The order of the rows has no meaning, since the lookup compares ids and not positions. A text
// with %s is handed out as it stands, so filling the placeholder is left to whoever receives it; a
// new wording has to keep the %s.
constexpr std::pair<TextId, std::u16string_view> kTexts[] = {
    {InchUnit, u"in"},
    {FootUnit, u"ft"},
    {ConvertingLayout, u"Converting %s"},
    {SavingDocument, u"Saving"},
    {CouldNotOpen, u"could not be opened"},
    {Converted, u"converted"},
    {SaveBefore3D, u"the drawing must be saved before its model can be converted to 3-D"},
    {NoLayouts, u"the drawing has no layout to convert"},
    {CombinedFileStem, u"Drawings"},
    {Caption, u"Sheetwright"},
    {MailUnavailable, u"the PDF was not mailed: there is no mail program; see mail-command in the settings"},
    {MailAmbiguousRecipient, u"a recipient is ambiguous"},
    {MailAttachmentNotFound, u"the mail program did not find the PDF"},
    {MailAttachmentNotOpened, u"the mail program could not open the PDF"},
    {MailAttachmentNotWritten, u"the mail program could not attach the PDF"},
    {MailBadRecipientType, u"a recipient is of an unknown kind"},
    {MailDiskFull, u"the mail program ran out of disk space"},
    {MailFailed, u"the PDF was not mailed: the mail program failed"},
    {MailOutOfMemory, u"the mail program ran out of memory"},
    {MailInvalidFields, u"the mail has invalid fields"},
    {MailInvalidMessage, u"the mail is invalid"},
    {MailInvalidRecipients, u"the recipients are invalid"},
    {MailInvalidSession, u"the connection to the mail program was lost"},
    {MailLoginFailed, u"the login for mail failed"},
    {MailMessageInUse, u"the mail is in use"},
    {MailNetworkFailed, u"the mail program has no network"},
    {MailNoMessages, u"there is no mail to send"},
    {MailNotSupported, u"the mail program does not support this"},
    {MailTextTooLarge, u"the text of the mail is too large"},
    {MailTooManyRecipients, u"the mail has too many recipients"},
    {MailTooManySessions, u"the mail program has too many connections"},
    {MailTooManyFiles, u"the mail has too many attachments"},
    {MailUnknownRecipient, u"a recipient is unknown"},
    {MailCancelled, u"the mail was cancelled"},
    {MailUnknownError, u"the PDF was not mailed"},
    {PrintingFailed, u"the layout could not be plotted"},
    {LayersInUse, u"Layers in use"},
    {LayersOn, u"Layers that are on"},
    {LayersPlottable, u"Plottable layers"},
    {LayersOfReferences, u"Layers of external references"},
    {AllLayers, u"All layers"},
    {LayersFrozen, u"Frozen layers"},
    {Cancelled, u"cancelled"},
    {PlotFailed, u"the plot gave no page"},
    {Creator, u"Sheetwright %s"},
    {SaveBeforeAttaching, u"the drawing must be saved before it can be attached"},
    {LayersKeptWireframe,
     u"hidden-line or shaded views were drawn as wireframes to keep their layers; --no-layers plots them"},
};

} // namespace

// The view points into a string literal, so it stays valid for the whole run and the caller may
// keep it.
std::u16string_view textOf(TextId id) {
    // The first row with the id wins; a second row for the same id would never be reached.
    for (const auto& [known, text] : kTexts)
        if (known == id)
            return text;
    // Clients send the number as a plain integer, which is turned into a `TextId` without a range
    // check, so numbers outside the table do arrive here.
    return {};
}

} // namespace sheetwright::ui
