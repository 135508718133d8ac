// What the host does for every drawing: it knows the working one, finds the files that drawings name, and has
// the layout manager and the plot-settings validator.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/cad/rx/ErrorStatus.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

class AcDbPlotSettingsValidator;
class AcTransactionManager;

/// The layouts of the working database.
class AcDbLayoutManager {
public:
    /// The current layout's name. Unless the model is allowed, the paper layout that was last current stands
    /// in.
    std::u16string findActiveLayout(bool allowModel) const;

    /// By its name in any case; null when there is none.
    AcDbObjectId findLayoutNamed(std::u16string_view name) const;

    Acad::ErrorStatus setCurrentLayoutId(AcDbObjectId layoutId);
};

class AcDbHostApplicationServices {
public:
    enum FindFileHint {
        kFontFile = 1,
        kCompiledShapeFile = 2, ///< ".shx" is added to a name without an extension.
        kEmbeddedImageFile = 4, ///< An image or an underlay.
        kXRefDrawing = 5,
        kPlotStyleFile = 10, ///< A plot style table or a plotter configuration.
    };

    /// Null while no drawing is open.
    AcDbDatabase* workingDatabase() const { return workingDatabase_; }
    void setWorkingDatabase(AcDbDatabase* database) { workingDatabase_ = database; }
    AcTransactionManager& workingTransactionManager() const;

    AcDbLayoutManager& layoutManager() { return layoutManager_; }
    AcDbPlotSettingsValidator& plotSettingsValidator();

    /// The path of a regular file that a drawing names, by default the working one. Case does not matter,
    /// though an exact match is preferred. Images and references are tried as given, then from the drawing's
    /// folder, then there by base name. Fonts and plot styles are sought by base name: beside the drawing, on
    /// their paths, then among our own.
    std::optional<std::u16string> findFile(std::u16string_view name, FindFileHint hint,
                                           const AcDbDatabase* database = nullptr) const;
    /// Why no image, underlay or reference of that name was found, for a message.
    std::string whyNotFound(std::u16string_view name, const AcDbDatabase* database = nullptr) const;

    const std::vector<std::u16string>& fontPaths() const { return fontPaths_; }
    /// The working drawing's folders, the font paths, then the folder of our own fonts.
    std::vector<std::u16string> fontFolders() const;
    void setFontPaths(std::vector<std::u16string> folders) { fontPaths_ = std::move(folders); }
    const std::vector<std::u16string>& plotStylePaths() const { return plotStylePaths_; }
    void setPlotStylePaths(std::vector<std::u16string> folders) { plotStylePaths_ = std::move(folders); }

    /// The first of the plot style paths, or the folder of our own tables.
    std::u16string plotStyleFolder() const;

    /// The system variable FONTALT: what stands in for a font that is missing.
    const std::u16string& getAlternateFontName() const { return alternateFontName_; }
    void setAlternateFontName(std::u16string name) { alternateFontName_ = std::move(name); }

    /// The Windows code page of the working drawing.
    int getSystemCodePage() const;

    std::u16string_view getProductRegistryRootKey() const { return u"Software\\Sheetwright\\Host\\R1:409"; }

private:
    AcDbDatabase* workingDatabase_ = nullptr;
    AcDbLayoutManager layoutManager_;
    std::vector<std::u16string> fontPaths_;
    std::vector<std::u16string> plotStylePaths_;
    std::u16string alternateFontName_ = u"simplex.shx";
};

AcDbHostApplicationServices* acdbHostApplicationServices();

/// The working database, for code that only runs while there is one.
AcDbDatabase& acdbWorkingDatabase();

} // namespace sheetwright
