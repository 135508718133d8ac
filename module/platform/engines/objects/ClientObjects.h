// Objects of the module that act as streams, filters or progress monitors of the component library. The
// library calls them through adapters that no exception leaves.
#pragma once

#include "module/platform/engines/binding/EngineRef.h"
#include "module/platform/engines/objects/BrikContainerRef.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace sheetwright {

struct BrikFilter;
struct BrikProgress;

class ClientDataSink {
public:
    virtual ~ClientDataSink() = default;
    virtual void write(const void* data, std::size_t size) = 0;
};

class ClientFilter : public ClientDataSink {
public:
    virtual void close() = 0;
    virtual const char* postScriptFilter() = 0;
};

class ClientJpegFilter : public ClientFilter {
public:
    virtual void setImageParameters(const void* parameters) = 0;
    virtual void setCompressionParameters(const void* parameters) = 0;
};

class ClientSimpleStream : public ClientDataSink {
public:
    /// Gives the number of bytes read.
    virtual std::size_t read(void* buffer, std::size_t size) = 0;
};

class ClientRewindableStream : public ClientSimpleStream {
public:
    virtual BrikContainer* createIndependentlyRewindableStream() = 0;
    virtual void rewind() = 0;
};

class ClientPositionableStream : public ClientRewindableStream {
public:
    virtual BrikContainer* createIndependentlyPositionableStream() = 0;
    virtual std::uint64_t mark() = 0;
    virtual void seek(std::uint64_t position) = 0;
};

class ClientProgress {
public:
    virtual ~ClientProgress() = default;
    /// False asks the library to stop.
    virtual bool update(float fraction) = 0;
};

// The library owns the client from then on. Null when it has no such interface.
BrikContainer* NewClientSimpleStream(std::unique_ptr<ClientSimpleStream> client);
BrikContainer* NewClientRewindableStream(std::unique_ptr<ClientRewindableStream> client);
BrikContainer* NewClientPositionableStream(std::unique_ptr<ClientPositionableStream> client);
BrikFilter* NewClientDataSink(std::unique_ptr<ClientDataSink> client);
BrikFilter* NewClientFilter(BrikFilter* target, std::unique_ptr<ClientFilter> client);
BrikFilter* NewFilterJPEG(BrikFilter* target, std::unique_ptr<ClientJpegFilter> client);

/// This one leaves the client with the caller when it gives null.
BrikProgress* NewClientProgress(std::unique_ptr<ClientProgress>& client);

bool AddRefFilter(BrikFilter* filter);
void ReleaseFilter(BrikFilter* filter);
using BrikFilterRef = EngineRef<BrikFilter, AddRefFilter, ReleaseFilter>;

/// What the filter writes to.
BrikFilterRef FilterTarget(const BrikFilterRef& filter);

bool AddRefProgress(BrikProgress* progress);
void ReleaseProgress(BrikProgress* progress);
using BrikProgressRef = EngineRef<BrikProgress, AddRefProgress, ReleaseProgress>;

/// Throws for null, and when the library has no progress interface.
BrikProgressRef HoldProgress(BrikProgress* progress, bool adopt);

} // namespace sheetwright
