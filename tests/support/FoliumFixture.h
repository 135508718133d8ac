// For tests of module code that needs the PDF library but no drawing: a running session, and a document whose
// first page can be filled, saved and read back.
#pragma once

#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumSession.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "tests/support/Files.h"
#include "tests/support/InstallFolium.h"
#include "tests/support/Pdf.h"

#include <gtest/gtest.h>

#include <optional>

namespace sheetwright::test {

class FoliumFixture : public testing::Test {
protected:
    void SetUp() override {
        installFolium();
        ASSERT_TRUE(OpenFoliumSession());
        frame_.emplace();
        document_.reset(DocTree.newDoc());
        document = document_.get();
        doc = DocTree.objLayerDoc(document);
        page = DocTree.createPage(document, folium::kAfterLastPage, {0, 0, 400, 400});
        content = PageBody.acquireContent(page);
    }

    void TearDown() override {
        content = nullptr;
        document_.reset();
        frame_.reset();
        CloseFoliumSession();
    }

    void add(folium::Element* element) { PageCraft.contentAddElem(content, folium::kAtEnd, element); }

    /// Lets go of the content, and puts the operators into the page as if it had come with them.
    void givePage(std::string_view operators, folium::Object resources = {}) {
        if (std::exchange(content, nullptr))
            PageBody.releaseContent(page);
        DictPut(DocTree.pageDict(page), {{"Contents", MakeStream(doc, operators)}, {"Resources", resources}});
    }

    void readPage(std::string_view operators, folium::Object resources = {}) {
        givePage(operators, resources);
        content = PageBody.acquireContent(page);
    }

    Pdf save(folium::SaveFormat format = folium::SaveFormat::Compact, const std::string& password = {}) {
        PageBody.setContent(page);
        DocTree.saveDocEx(document, {.path = {folder / "saved.pdf"}, .format = format});
        return Pdf(folder / "saved.pdf", password);
    }

    ScratchFolder folder;
    folium::Document* document = nullptr;
    folium::ObjectDoc* doc = nullptr;
    folium::Page* page = nullptr;
    folium::Ref<folium::Content> content;

private:
    std::optional<FoliumFrame> frame_;
    DocumentHolder document_;
};

} // namespace sheetwright::test
