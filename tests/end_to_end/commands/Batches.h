// Runs `sheetwright batch` in a folder of its own, and reads what it wrote.
#pragma once

#include "tests/support/Convert.h"

#include <gmock/gmock.h>

namespace sheetwright::test {

class BatchTest : public testing::Test {
protected:
    std::string write(const std::string& name, const Drawing& drawing) const {
        return inputs_.write(name, drawing.dxf());
    }

    /// The text of the settings file for the runs that follow.
    void saveSettings(const std::string& text) const;
    Surroundings surroundings() const;

    /// Into `outputs_`, unless it combines them, after checking that no temporary file is left.
    Outcome batch(const Arguments& arguments) const;
    Pdf output(const std::string& name) const { return Pdf(outputs_ / name); }

    ScratchFolder inputs_;
    ScratchFolder outputs_;

private:
    ScratchFolder settings_;
};

/// The model and a sheet for each name, each of which shows its name.
Drawing drawingWithSheets(const std::vector<std::string>& names);

/// The text of each page.
std::vector<std::string> pageTexts(const Pdf& pdf);

/// The keys of the embedded files, and the PDF under one of them.
std::vector<std::string> embeddedNames(const Pdf& pdf);
Pdf embeddedPdf(const Pdf& pdf, const std::string& name);
/// The keys of the embedded files in the order in which the collection sorts them.
std::vector<std::string> collectionOrder(const Pdf& pdf);

} // namespace sheetwright::test
