// The one place where everything is started: the built-in libraries, the registry's defaults, the
// user-interface server, the host and the module in it. The program, the tests and any other client begin
// here:
//
//     const Runtime runtime({.output = "plan.pdf"});
//     runtime.openDrawing("plan.dxf").sendCommand(u"PDF");
#pragma once

#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/cad/editor/Host.h"
#include "runtime/system/process/Library.h"
#include "runtime/ui/Server.h"
#include "runtime/ui/options/Options.h"

#include <string>

namespace sheetwright {

/// One can live at a time.
class Runtime {
public:
    /// Throws what `ui::Server` does.
    explicit Runtime(const ui::Options& options = {});
    ~Runtime();

    /// Makes the drawing the active one. Throws an error that names the file when it cannot be read.
    AcApDocument& openDrawing(const std::string& path) const;

    /// For a program that ends with the runtime: its drawings are not taken apart, as the system takes back
    /// their memory at once.
    void endWithTheProcess() const;

private:
    Library filterLibrary_;
    ui::Server server_;
    Host host_;
};

} // namespace sheetwright
