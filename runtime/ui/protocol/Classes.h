// The objects of the user-interface server: how each is named, and the dispatch identifiers of its members.
// The server and its client in the module both go by this file.
#pragma once

#include "runtime/system/com/Guid.h"

#include <string_view>

namespace sheetwright::ui {

/// A class that is created by name, and the interface that its objects are asked for.
struct ServerClass {
    std::u16string_view progId;
    Guid iid;
};

constexpr ServerClass kApplicationInfoClass{u"TavenorPlotscribeX.ApplicationInfo",
                                            "{00020400-0000-0000-C000-000000000046}"};
constexpr ServerClass kApplicationClass{u"TavenorPlotscribeX.Word", "{29405571-43FB-11D2-9758-0060979C3633}"};
constexpr ServerClass kStatusDialogClass{u"TavenorPlotscribeX.WordStatusDlg",
                                         "{838186E1-56E1-11D2-9758-0060979C3633}"};
constexpr ServerClass kLayerDialogClass{u"TavenorPlotscribeX.LayerDlg",
                                        "{BC92C2AE-66C4-4245-8253-807491BEEB22}"};
constexpr ServerClass kLayoutDialogClass{u"TavenorPlotscribeX.LayoutDlg",
                                         "{A878F374-839D-4D74-B99B-D51BC28AB16A}"};
constexpr ServerClass kBatchProgressClass{u"TavenorPlotscribeX.AcadBatchProgress",
                                          "{7B8223FB-B455-493F-94B6-FC6FCE090FB6}"};
constexpr ServerClass kBatchClass{u"TavenorPlotscribeX.AcadBatch", "{A2BD773E-A993-445E-8E99-CC70DB249E72}"};

// The application object hands these out.
constexpr Guid kStringsIid{"{2FB4E1E9-5486-11D2-9758-0060979C3633}"};
constexpr Guid kSettingsIid{"{29405574-43FB-11D2-9758-0060979C3633}"};
constexpr Guid kPrintSupportIid{"{2940557A-43FB-11D2-9758-0060979C3633}"};

enum class ApplicationInfoMember { SetHostProduct = 1 };

enum class ApplicationMember {
    PrintSupport = 3,
    Settings = 4,
    MailDocument = 5,
    ShowSettingsDialog = 6,
    Strings = 9,
    AskBatchOutput = 11,
    ShowResult = 18,
    IconPath = 19,
    SendForReview = 20,
    AskOutputPath = 21,
    ConnectHost = 26,
    WriteMenuFile = 28,
    RunConversionDialog = 37,
    MetadataPacket = 44,
};

enum class StringsMember { Text = 1, StatusText = 5 };

enum class StatusDialogMember {
    Cancelled = 1,
    SetTitleText = 4,
    Close = 6,
    SetDetailText = 7,
    Show = 11,
    Percent = 12,
    BeginPrintJob = 14,
    EndPrintJob = 15,
    RecordJob = 23,
};

enum class PrintSupportMember { IsPrinterReady = 14 };

enum class BatchMember { SelectFiles = 1 };

enum class BatchProgressMember {
    Show = 1,
    SetFraction = 2,
    SetConvertedCount = 5,
    SetRemainingCount = 6,
    SetFailedCount = 7,
    AddMessage = 8,
    WindowHandle = 10,
    Finish = 11,
    Cancelled = 12,
    Close = 13,
};

enum class ConversionDialogResult { Convert = 1, Cancel = 2, ConvertWithoutLayers = 3 };

enum class PrintJobResult { Produced = 1, Failed = 2, Cancelled = 3 };

enum class BatchMessageLevel { Converted = 0, NotOpened = 1, ConvertedWithNote = 2, Failed = 3 };

/// The codes that the server itself gives. A mail system may answer with any from 1 to 26.
enum class MailResult { NoMailProgram = -1, Sent = 0, Failed = 2 };

enum class ToolbarIcon { Convert = 1, ConvertLarge = 2, Review = 5, ReviewLarge = 6 };

} // namespace sheetwright::ui
