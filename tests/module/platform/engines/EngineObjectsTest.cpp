/*
 * Exercises the client's wrappers for engine objects: atoms, buffers, containers with their method
 * tables, and client objects handed to an engine. Some tests replace engine procedures before
 * join() to watch calls or provoke failures, others leave the engines as they are to see how a
 * lacking procedure is reported. Ownership is checked through counters and flags that the release
 * functions and destructors change.
 */
#include "module/platform/engines/BrikError.h"
#include "module/platform/engines/BrikMemory.h"
#include "module/platform/engines/objects/BrikCache.h"
#include "module/platform/engines/objects/BrikContainerRef.h"
#include "module/platform/engines/objects/ClientObjects.h"
#include "module/platform/engines/objects/GraphicsLibrary.h"
#include "module/platform/engines/objects/MethodTables.h"
#include "tests/module/platform/engines/EngineFixture.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

using EngineObjects = EngineFixture;

// Passes a test's own instance off as an engine container. Its signature names the class and is
// what the replaced add-ref procedure looks at.
BrikContainer* containerOf(BrikPrimaryInstance& instance) {
    return reinterpret_cast<BrikContainer*>(&instance);
}

TEST_F(EngineObjects, AtomsAreInternedAndBuffersReleaseTheirDataOnce) {
    ASSERT_TRUE(join());
    const BrikStringAtom joined = BrikStringAtom("at ") + BrikStringAtom::fromNumber(31);
    // A number becomes 0x and sixteen hexadecimal digits, so 31 ends in 1f.
    EXPECT_EQ(joined.text(), BrikStringAtom("at 0x000000000000001f").text());

    int releases = 0;
    // The buffer's data is the counter itself, which the release callback increments.
    SharedBuffer buffer =
        NewSharedBuffer(0, &releases, [](void* data, void*) { ++*static_cast<int*>(data); });
    SharedBuffer copy = buffer;
    // The copy still shares the data, so nothing may be released until that is cleared as well.
    buffer = {};
    EXPECT_EQ(releases, 0);
    copy = {};
    EXPECT_EQ(releases, 1);
    // The product of the two does not fit in size_t and must raise instead of wrapping round to a
    // small size.
    EXPECT_THROW(CheckedSize(SIZE_MAX / 2, 12), ZephException);
}

TEST_F(EngineObjects, MethodsAreLookedUpOnceForAClassAndAGeneration) {
    static int methodLookups;
    methodLookups = 0;
    // A count of 0 means that the container was refused, here for signatures that begin with x.
    replace("BrikAddRefContainerV2Proc",
            [](BrikContainer* object) { return GetObjectSignature(object)[0] == 'x' ? 0U : 1U; });
    replace("BrikReleaseContainerProc", [](BrikContainer*) {});
    replace("BrikGetMethodV3Proc",
            [](AnyProcedure* method, BrikContainer*, BrikAtom*, BrikAtom* name, bool) -> BrikError* {
                ++methodLookups;
                // Other names leave the method null and still report no error, so the wrapper has
                // to notice the null by itself.
                if (BrikStringAtom(name).text() == std::string_view("BrikSizedDataStoreGetSizeProc"))
                    *method = reinterpret_cast<AnyProcedure>(+[](BrikContainer*) { return 42; });
                return nullptr;
            });
    ASSERT_TRUE(join());
    const BrikStringAtom className("store");
    // `one` and `other` have the same signature and so belong to one class. A lookup made for the
    // first serves the second.
    BrikPrimaryInstance one{.signature = className.text()}, other = one, refused{.signature = "x"};

    const BrikObjectRef first(BrikContainerRef(containerOf(one)), SizedDataStoreMethods);
    EXPECT_EQ(BrikObjectRef(BrikContainerRef(containerOf(other)), SizedDataStoreMethods).call<int>(0), 42);
    EXPECT_EQ(methodLookups, 1);
    // Stopping the graphics library starts a new generation. The existing reference must look its
    // method up again before the call, which brings the count to 2.
    stopGraphicsLibrary();
    EXPECT_EQ(first.call<int>(0), 42);
    EXPECT_EQ(methodLookups, 2);

    const auto invalid = ThrowsMessage<CBrikError>(StrEq("invalid container"));
    // The replaced lookup knows no stream method, so the object cannot be used as a stream
    // although it is a valid container.
    EXPECT_THAT([&] { BrikObjectRef(BrikContainerRef(containerOf(one)), SimpleStreamMethods); }, invalid);
    EXPECT_THAT([&] { BrikContainerRef{containerOf(refused)}; }, invalid);
}

TEST_F(EngineObjects, AClientsExceptionBecomesAnErrorAndAFailedHandOverDeletesIt) {
    struct Sink : ClientDataSink {
        explicit Sink(bool& flag) : deleted(flag) {}
        ~Sink() override { deleted = true; }
        void write(const void*, std::size_t) override { throw std::runtime_error("disk full"); }
        // A reference, because the flag is read after the sink has been deleted.
        bool& deleted;
    };
    using Write = BrikError* (*)(void*, const void*, std::size_t);
    // Writes to the sink at once and returns the error that the callback made of the exception. As
    // the hand-over fails, no engine object takes the sink, and the wrapper has to delete it.
    replace("BrikFilterNewClientDataSinkV2Proc",
            [](BrikFilter**, void* client, Write write, void (*)(void*)) { return write(client, "", 0); });
    ASSERT_TRUE(join());

    bool deleted = false;
    EXPECT_THAT([&] { NewClientDataSink(std::make_unique<Sink>(deleted)); },
                ThrowsMessage<CBrikError>(StrEq("disk full")));
    EXPECT_TRUE(deleted);
}

TEST_F(EngineObjects, WhatTheEnginesLackFailsAsItsTypeAllows) {
    ASSERT_TRUE(join());
    // A count, an id and an object could not say that they failed, so their procedures throw.
    const auto lacking = [](const char* name) {
        return ThrowsMessage<std::logic_error>(testing::HasSubstr(name));
    };
    // Nothing is replaced in this test, so the engines' own lookup answers for these procedures.
    BrikPrimaryInstance instance{.signature = "store"};
    EXPECT_THAT([&] { BrikContainerRef{containerOf(instance)}; }, lacking("BrikAddRefContainerV2Proc"));
    EXPECT_THAT([] { NewCacheID(); }, lacking("BrikCacheNewCacheIDProc"));
    struct Progress : ClientProgress {
        bool update(float) override { return true; }
    };
    std::unique_ptr<ClientProgress> progress = std::make_unique<Progress>();
    EXPECT_THAT([&] { NewClientProgress(progress); }, lacking("BrikProgressNewClientProgressProc"));
    // The caller's pointer is passed by reference and must still own the object after the failure.
    EXPECT_TRUE(progress);
    // One that returns an error gives it.
    EXPECT_THAT([] { BuildGrafelImage({}, {}, nullptr); },
                ThrowsMessage<CBrikError>(StrEq("unsupported procedure")));
}

TEST_F(EngineObjects, TheGraphicsLibraryBindsButCreatesNothing) {
    ASSERT_TRUE(join());
    EXPECT_THAT([] { BuildGrafelImage({}, {}, nullptr); },
                ThrowsMessage<CBrikError>(StrEq("unsupported procedure")));
    // With the client terminated, asking for a colour space gives null and does not throw.
    BrikClientTerminate();
    EXPECT_FALSE(NewBaseColorSpace(GrafelColorFamily::Rgb));
}

} // namespace
} // namespace sheetwright::test
