// Binding the host's objects: the interface identifiers, asking an object
// for its interface once, and the checked access that fails on an absent
// interface.
#include <gtest/gtest.h>

#include <string>

#include "platform/com.h"
#include "server/engine/host_interfaces.h"
#include "server/engine/memory_source_sink.h"
#include "server/support/exceptions.h"
#include "tests/server_engine_io/fake_host.h"

namespace zr::testing {
namespace {

TEST(HostInterfaces, IdentifiersAreThoseTheHostImplements) {
  const struct {
    const platform::IID& iid;
    const char16_t* text;
  } cases[] = {
      {ITranslationSource::kIID, u"{2C673F2D-D40A-40D2-BF7E-946E4E18AF26}"},
      {ITranslationSink::kIID, u"{FCEB2C2B-1685-447D-9D41-D6CD1E0CD464}"},
      {IDictionaryBrowsingSink::kIID, u"{16823804-DF4E-455C-91B9-18ECDFEFE208}"},
  };
  for (const auto& c : cases) {
    platform::IID parsed{};
    ASSERT_EQ(platform::CLSIDFromString(c.text, &parsed), platform::S_OK);
    EXPECT_TRUE(parsed == c.iid) << std::string(c.text, c.text + 38);
  }
}

TEST(HostInterfaces, QueryKeepsOneReferenceWhileBound) {
  FakeSink sink;
  {
    TranslationSinkReference bound = TranslationSinkReference::Query(&sink);
    ASSERT_FALSE(bound.IsAbsent());
    EXPECT_EQ(bound.Get(), static_cast<ITranslationSink*>(&sink));
    EXPECT_EQ(sink.references, 1);

    TranslationSinkReference copy = bound;
    EXPECT_EQ(sink.references, 2);
    TranslationSinkReference moved = std::move(copy);
    EXPECT_TRUE(copy.IsAbsent());
    EXPECT_EQ(sink.references, 2);
    moved.Reset();
    EXPECT_EQ(sink.references, 1);

    EXPECT_EQ(bound->Write(nullptr), platform::S_OK);
    EXPECT_EQ(sink.written.size(), 1u);
  }
  EXPECT_EQ(sink.references, 0);
}

// A query that cannot succeed leaves the interface absent and holds nothing.
TEST(HostInterfaces, NullObjectOrRefusedQueryLeavesTheInterfaceAbsent) {
  EXPECT_TRUE(TranslationSourceReference::Query(nullptr).IsAbsent());

  FakeSource notASource(/*answers=*/false);
  EXPECT_TRUE(TranslationSourceReference::Query(&notASource).IsAbsent());
  EXPECT_EQ(notASource.references, 0);

  // An object that answers the sink is not thereby a browsing sink.
  FakeSink sink;
  EXPECT_TRUE(DictionaryBrowsingSinkReference::Query(&sink).IsAbsent());
  EXPECT_EQ(sink.references, 0);

  // A query that claims success but gives no pointer binds nothing either.
  class Hollow : public FakeSource {
   public:
    platform::HRESULT QueryInterface(const platform::IID&, void** object) override {
      *object = nullptr;
      return platform::S_OK;
    }
  } hollow;
  EXPECT_TRUE(TranslationSourceReference::Query(&hollow).IsAbsent());
}

TEST(HostInterfaces, CheckedInterfaceGivesANewReferenceOrRaisesNoInterface) {
  FakeBrowsingSink browsing;
  DictionaryBrowsingSinkReference bound = DictionaryBrowsingSinkReference::Query(&browsing);
  IDictionaryBrowsingSink* used = CheckedInterface(bound);
  EXPECT_EQ(used, bound.Get());
  EXPECT_EQ(browsing.references, 2) << "the caller's own reference, besides the bound one";
  used->Release();

  for (const auto& absent : {DictionaryBrowsingSinkReference(), DictionaryBrowsingSinkReference::Query(nullptr)}) {
    try {
      CheckedInterface(absent);
      ADD_FAILURE() << "an absent interface was handed out";
    } catch (const HResultException& e) {
      EXPECT_EQ(e.hresult, platform::E_NOINTERFACE);
    }
  }
  EXPECT_EQ(browsing.references, 1);
}

}  // namespace
}  // namespace zr::testing
