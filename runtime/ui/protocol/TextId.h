// The numbers by which the module asks the user-interface server for its texts.
#pragma once

namespace sheetwright {

enum class TextId {
    InchUnit = 321,
    FootUnit = 322,
    ConvertingLayout = 465, ///< its placeholder takes the layout's name
    SavingDocument = 466,
    CouldNotOpen = 804,
    Converted = 806,
    SaveBefore3D = 913,
    NoLayouts = 955,
    CombinedFileStem = 1120,
    Caption = 3003,

    MailUnavailable = 3064,
    MailAmbiguousRecipient = 3065,
    MailAttachmentNotFound = 3066,
    MailAttachmentNotOpened = 3067,
    MailAttachmentNotWritten = 3068,
    MailBadRecipientType = 3069,
    MailDiskFull = 3070,
    MailFailed = 3071,
    MailOutOfMemory = 3072,
    MailInvalidFields = 3073,
    MailInvalidMessage = 3074,
    MailInvalidRecipients = 3075,
    MailInvalidSession = 3076,
    MailLoginFailed = 3077,
    MailMessageInUse = 3078,
    MailNetworkFailed = 3079,
    MailNoMessages = 3080,
    MailNotSupported = 3081,
    MailTextTooLarge = 3082,
    MailTooManyRecipients = 3084,
    MailTooManySessions = 3085,
    MailTooManyFiles = 3086,
    MailUnknownRecipient = 3087,
    MailCancelled = 3088,
    MailUnknownError = 3089,

    PrintingFailed = 3235,
    LayersInUse = 3257,
    LayersOn = 3258,
    LayersPlottable = 3259,
    LayersOfReferences = 3260,
    AllLayers = 3261,
    LayersFrozen = 3262,
    Cancelled = 3306,
    PlotFailed = 3307,
    Creator = 3362, ///< its placeholder takes a version
    SaveBeforeAttaching = 3450,
    LayersKeptWireframe = 3498,
};

} // namespace sheetwright
