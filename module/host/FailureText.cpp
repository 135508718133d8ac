/*
 * Chooses the words for a conversion or mailing that did not succeed. A conversion yields a short
 * phrase for the error line; mailing yields only a text id, which the command handler turns into a
 * message for the user.
 */
#include "module/host/FailureText.h"

#include "module/conversion/PDFCreator.h"
#include "runtime/system/Text.h"

#include <iterator>

namespace sheetwright {

std::string ConversionFailureText(ConversionResult result, const PDFCreator& session) {
    // Cancellation is tested first, so that a reason the session noted before the stop does not
    // replace the short notice.
    if (result == ConversionResult::Cancelled)
        return toUtf8(WTavenorPlotscribeX().strings().text(TextId::Cancelled));
    if (!session.failureReason.empty())
        return session.failureReason;
    // Reached only without a recorded reason. Success ends in the default text too, for a
    // conversion that returned it but wrote no output.
    switch (result) {
    case ConversionResult::NothingChosen:
        return "nothing was chosen to convert";
    case ConversionResult::NoOutputPath:
        return "no output file was chosen";
    case ConversionResult::LibraryNotStarted:
        return "the PDF library does not start";
    default:
        return "the drawing was not converted";
    }
}

TextId MailFailureText(ui::MailResult result) {
    using enum TextId;
    // By the mail system's code, from 1 on.
    constexpr TextId kTexts[] = {
        MailCancelled,
        MailFailed,
        MailLoginFailed,
        MailDiskFull,
        MailOutOfMemory,
        MailUnknownError,
        MailUnknownError,
        MailTooManySessions,
        MailTooManyFiles,
        MailTooManyRecipients,
        MailAttachmentNotFound,
        MailAttachmentNotOpened,
        MailAttachmentNotWritten,
        MailUnknownRecipient,
        MailBadRecipientType,
        MailNoMessages,
        MailInvalidMessage,
        MailTextTooLarge,
        MailInvalidSession,
        MailNotSupported,
        MailAmbiguousRecipient,
        MailMessageInUse,
        MailNetworkFailed,
        MailInvalidFields,
        MailInvalidRecipients,
        MailNotSupported,
    };
    if (result == ui::MailResult::NoMailProgram)
        return MailUnavailable;
    const int code = static_cast<int>(result);
    // Code 3 reads entry 2, the failed login, and 26 reads the last entry; 0 and 27 lie outside
    // the table and give the unknown error.
    return code >= 1 && code <= std::ssize(kTexts) ? kTexts[code - 1] : MailUnknownError;
}

} // namespace sheetwright
