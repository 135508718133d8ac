#include "module/platform/engines/objects/ClientObjects.h"

#include "module/platform/engines/BrikError.h"
#include "module/platform/engines/interfaces/BrikInterfaces.h"
#include "runtime/engines/api/BrikObjectProcedures.h"

#include <tuple>

namespace sheetwright {
namespace {

constexpr Procedure<BrikError*(BrikFilter*)> kFilterAddRef{"BrikFilterAddRefV2Proc"};

template <class Body>
BrikError* errorOf(Body body) {
    try {
        body();
        return nullptr;
    } catch (const std::exception& exception) {
        return ErrorHandleFromException(exception);
    } catch (...) {
        return StaticError(BrikCoreError::Generic).detach();
    }
}

/// Plain functions for a method. Each client has one line of bases, so any of them is at its address.
template <auto method>
struct Adapter;

template <class Client, class Result, class... Arguments, Result (Client::*method)(Arguments...)>
struct Adapter<method> {
    static Result call(void* client, Arguments... arguments) {
        return (static_cast<Client*>(client)->*method)(arguments...);
    }

    static BrikError* reporting(void* client, Arguments... arguments) {
        return errorOf([&] { call(client, arguments...); });
    }
    static BrikError* producing(Result* result, void* client, Arguments... arguments) {
        *result = {};
        return errorOf([&] { *result = call(client, arguments...); });
    }
    static Result silent(void* client, Arguments... arguments) {
        try {
            return call(client, arguments...);
        } catch (...) {
            return Result();
        }
    }
};

template <class Client>
void destroy(void* client) {
    std::default_delete<Client>()(static_cast<Client*>(client));
}

constexpr auto kWrite = Adapter<&ClientDataSink::write>::reporting;
constexpr auto kDestroy = destroy<ClientDataSink>;

constexpr std::tuple kSimpleStream{&Adapter<&ClientSimpleStream::read>::producing, kWrite};
constexpr std::tuple kRewindable{
    &Adapter<&ClientRewindableStream::createIndependentlyRewindableStream>::producing,
    &Adapter<&ClientRewindableStream::rewind>::reporting};
constexpr std::tuple kPositionable{
    &Adapter<&ClientPositionableStream::createIndependentlyPositionableStream>::producing,
    &Adapter<&ClientPositionableStream::mark>::producing,
    &Adapter<&ClientPositionableStream::seek>::reporting};
constexpr std::tuple kFilter{kWrite, &Adapter<&ClientFilter::close>::silent,
                             &Adapter<&ClientFilter::postScriptFilter>::silent, kDestroy};
constexpr std::tuple kJpeg{&Adapter<&ClientJpegFilter::setImageParameters>::silent,
                           &Adapter<&ClientJpegFilter::setCompressionParameters>::silent};

/// Calls a constructor with `leading`, the client and the adapters. On any failure the client is deleted.
template <class Object, class Leading, class Adapters>
Object* handOver(InterfaceTable& table, std::string_view constructor, Leading leading,
                 std::unique_ptr<ClientDataSink> client, Adapters adapters) {
    if (!table.get())
        return nullptr;
    const auto construct = [&](auto... arguments) {
        return table.produceNamed<Object*>(constructor, arguments...);
    };
    Object* object =
        std::apply(construct, std::tuple_cat(leading, std::tuple<void*>(client.get()), adapters));
    static_cast<void>(client.release());
    return object;
}

template <class... Adapters>
BrikContainer* newStream(std::string_view constructor, std::unique_ptr<ClientDataSink> client,
                         Adapters... more) {
    return handOver<BrikContainer>(BrikStreamFactoryInterface, constructor, std::tuple(), std::move(client),
                                   std::tuple_cat(kSimpleStream, more..., std::tuple(kDestroy)));
}

} // namespace

BrikContainer* NewClientSimpleStream(std::unique_ptr<ClientSimpleStream> client) {
    return newStream("NewClientSimpleStream", std::move(client));
}

BrikContainer* NewClientRewindableStream(std::unique_ptr<ClientRewindableStream> client) {
    return newStream("NewClientRewindableStream", std::move(client), kRewindable);
}

BrikContainer* NewClientPositionableStream(std::unique_ptr<ClientPositionableStream> client) {
    return newStream("NewClientPositionableStream", std::move(client), kRewindable, kPositionable);
}

BrikFilter* NewClientDataSink(std::unique_ptr<ClientDataSink> client) {
    return handOver<BrikFilter>(BrikFilterInterface, "NewClientDataSink", std::tuple(), std::move(client),
                                std::tuple(kWrite, kDestroy));
}

BrikFilter* NewClientFilter(BrikFilter* target, std::unique_ptr<ClientFilter> client) {
    return handOver<BrikFilter>(BrikFilterInterface, "NewClientFilter", std::tuple(target), std::move(client),
                                kFilter);
}

BrikFilter* NewFilterJPEG(BrikFilter* target, std::unique_ptr<ClientJpegFilter> client) {
    return handOver<BrikFilter>(BrikFilterInterface, "NewFilterJPEG", std::tuple(target), std::move(client),
                                std::tuple_cat(kFilter, kJpeg));
}

BrikProgress* NewClientProgress(std::unique_ptr<ClientProgress>& client) {
    if (!BrikProgressInterface.get())
        return nullptr;
    auto* progress = BrikProgressInterface.call<brik::NewClientProgress>(
        static_cast<void*>(client.get()), Adapter<&ClientProgress::update>::silent, destroy<ClientProgress>);
    if (progress)
        static_cast<void>(client.release());
    return progress;
}

bool AddRefFilter(BrikFilter* filter) {
    BrikFilterInterface.run<kFilterAddRef>(filter);
    return true;
}

void ReleaseFilter(BrikFilter* filter) {
    BrikFilterInterface.callIfBound<brik::FilterRelease>(filter);
}

BrikFilterRef FilterTarget(const BrikFilterRef& filter) {
    return BrikFilterRef(BrikFilterInterface.call<brik::FilterPeekTarget>(filter.get()));
}

bool AddRefProgress(BrikProgress* progress) {
    BrikProgressInterface.call<brik::ProgressAddRef>(progress);
    return true;
}

void ReleaseProgress(BrikProgress* progress) {
    BrikProgressInterface.callIfBound<brik::ProgressRelease>(progress);
}

BrikProgressRef HoldProgress(BrikProgress* progress, bool adopt) {
    if (!progress || !BrikProgressInterface.get())
        ThrowBrikErrorMessage("couldn't construct CBrikProgress");
    return adopt ? BrikProgressRef::adopt(progress) : BrikProgressRef(progress);
}

} // namespace sheetwright
