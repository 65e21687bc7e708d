// The component-object layer: apartments, class registration and creation,
// handing an interface between threads, class identifiers and ProgIDs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/com.h"
#include "tests/server_threads/thread_helpers.h"

namespace zr::testing {
namespace {

using namespace platform;

// Each case runs on a fresh thread, which starts outside every apartment.
TEST(Com, ApartmentsAreEnteredAndLeftPerThread) {
  RunOnThread([] {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    // Outside any apartment the call fails with CO_E_NOTINITIALIZED but still writes
    // APTTYPE_CURRENT into type, so type does not name a real apartment after a failure.
    EXPECT_EQ(CoGetApartmentType(&type, &qualifier), CO_E_NOTINITIALIZED);
    EXPECT_EQ(type, APTTYPE_CURRENT);

    // The first entry returns S_OK and a repeat in the same mode returns S_FALSE. Both count as
    // entries, and each needs its own CoUninitialize.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    // Asking for the other mode while inside the multithreaded apartment is refused with
    // RPC_E_CHANGED_MODE, and the thread stays where it was.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE);
    EXPECT_EQ(CoGetApartmentType(&type, &qualifier), S_OK);
    EXPECT_EQ(type, APTTYPE_MTA);
    // The other thread of this test is in no apartment.
    EXPECT_EQ(RunOnThread([] {
                APTTYPE t;
                APTTYPEQUALIFIER q;
                return static_cast<std::uint32_t>(CoGetApartmentType(&t, &q));
              }),
              static_cast<std::uint32_t>(CO_E_NOTINITIALIZED));

    CoUninitialize();
    EXPECT_EQ(CoGetApartmentType(&type, &qualifier), S_OK) << "entered twice, left once";
    CoUninitialize();
    EXPECT_EQ(CoGetApartmentType(&type, &qualifier), CO_E_NOTINITIALIZED);
    CoUninitialize();  // harmless outside an apartment

    // After every entry has been left, the thread may enter the other kind of apartment, so the
    // earlier RPC_E_CHANGED_MODE depended only on the apartment the thread was in at that moment.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    EXPECT_EQ(CoGetApartmentType(&type, &qualifier), S_OK);
    EXPECT_EQ(type, APTTYPE_STA);
    CoUninitialize();
    // A flag value outside the accepted modes is rejected with E_INVALIDARG. The thread is in no
    // apartment at this point.
    EXPECT_EQ(CoInitializeEx(nullptr, 0x100), E_INVALIDARG);
    // The checks report through EXPECT macros, so the exit code has no meaning here.
    return 0u;
  });
}

TEST(Com, RegisteredClassesAreCreatedInsideAnApartmentOnly) {
  RunOnThread([] {
    ProbeRecord record;
    ProbeFactory factory(record);
    // object starts non-null so that a failing CoCreateInstance can be seen to clear it to nullptr
    // rather than leave it untouched.
    void* object = reinterpret_cast<void*>(1);
    std::uint32_t cookie = 0;

    // Both registration and creation need the calling thread to be inside an apartment.
    EXPECT_EQ(CoRegisterClassObject(kProbeClass, &factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie),
              CO_E_NOTINITIALIZED);
    EXPECT_EQ(CoCreateInstance(kProbeClass, nullptr, CLSCTX_ALL, IID_IDispatch, &object), CO_E_NOTINITIALIZED);
    EXPECT_EQ(object, nullptr);

    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // Being in an apartment is not enough: kProbeClass has no factory registered yet.
    EXPECT_EQ(CoCreateInstance(kProbeClass, nullptr, CLSCTX_ALL, IID_IDispatch, &object), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoRegisterClassObject(kProbeClass, &factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
    EXPECT_NE(cookie, 0u);
    // ProbeFactory starts at zero references, so the 1 here is the reference the registration
    // holds until the class is revoked.
    EXPECT_EQ(factory.References(), 1u);

    // The factory was registered for CLSCTX_LOCAL_SERVER, so a request limited to in-process
    // servers finds no class.
    EXPECT_EQ(CoCreateInstance(kProbeClass, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &object), REGDB_E_CLASSNOTREG)
        << "registered for another context";
    // The factory builds a ProbeObject, its QueryInterface refuses IID_IClassFactory, and
    // CreateInstance's own Release then deletes it. That is why live is still 0 and object is
    // cleared.
    EXPECT_EQ(CoCreateInstance(kProbeClass, nullptr, CLSCTX_ALL, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(record.live, 0);
    // Any outer pointer, here the factory itself, is refused as aggregation before an object is
    // made.
    EXPECT_EQ(CoCreateInstance(kProbeClass, &factory, CLSCTX_ALL, IID_IDispatch, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(CoCreateInstance(kProbeClass, nullptr, CLSCTX_ALL, IID_IDispatch, nullptr), E_POINTER);

    EXPECT_EQ(CoCreateInstance(kProbeClass, nullptr, CLSCTX_ALL, IID_IDispatch, &object), S_OK);
    EXPECT_EQ(record.live, 1);
    // The factory runs on the calling thread, so the object records the multithreaded apartment
    // that thread entered.
    EXPECT_EQ(record.creatorApartment, APTTYPE_MTA);
    if (object != nullptr) {
      // CreateInstance dropped its own reference after QueryInterface, so the caller's Release is
      // the last one and deletes the object.
      EXPECT_EQ(static_cast<IDispatch*>(object)->Release(), 0u);
    }
    EXPECT_EQ(record.live, 0);

    EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
    // Revoking gives back the reference the registration held.
    EXPECT_EQ(factory.References(), 0u);
    // A cookie can be revoked only once.
    EXPECT_EQ(CoRevokeClassObject(cookie), CO_E_OBJNOTREG);
    EXPECT_EQ(CoCreateInstance(kProbeClass, nullptr, CLSCTX_ALL, IID_IDispatch, &object), REGDB_E_CLASSNOTREG);
    CoUninitialize();
    return 0u;
  });
}

TEST(Com, AnInterfaceTravelsInAStreamThatIsReleasedOnce) {
  ProbeRecord record;
  ProbeFactory factory(record);
  IDispatch* object = nullptr;
  // The factory is called directly, with no apartment entered; object then holds the only
  // reference, a count of 1.
  EXPECT_EQ(factory.CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&object)), S_OK);
  // The cast is valid because ProbeObject's QueryInterface hands out its own this pointer as
  // IDispatch.
  auto* probe = static_cast<ProbeObject*>(object);

  IStream* stream = nullptr;
  ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IDispatch, object, &stream), S_OK);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(probe->References(), 2u) << "the stream holds a reference";

  // Taken out on another thread.
  IDispatch* received = nullptr;
  // The receiving thread takes the interface without entering any apartment.
  RunOnThread([&] {
    return static_cast<std::uint32_t>(
        CoGetInterfaceAndReleaseStream(stream, IID_IDispatch, reinterpret_cast<void**>(&received)));
  });
  // The receiver gets the very same object pointer, not a proxy.
  EXPECT_EQ(received, object);
  EXPECT_EQ(probe->References(), 2u) << "the stream's reference became the receiver's";
  received->Release();

  // A failed take still releases the stream.
  ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IDispatch, object, &stream), S_OK);
  void* wrong = nullptr;
  // Asking for an interface the object lacks clears wrong. The count returns to 1 because the
  // stream's reference is dropped as well.
  EXPECT_EQ(CoGetInterfaceAndReleaseStream(stream, IID_IClassFactory, &wrong), E_NOINTERFACE);
  EXPECT_EQ(wrong, nullptr);
  EXPECT_EQ(probe->References(), 1u);
  EXPECT_EQ(CoGetInterfaceAndReleaseStream(stream, IID_IDispatch, &wrong), E_INVALIDARG) << "already released";
  // A null stream is rejected the same way as a stream that has already been released.
  EXPECT_EQ(CoGetInterfaceAndReleaseStream(nullptr, IID_IDispatch, &wrong), E_INVALIDARG);

  // Marshalling an interface the object does not have leaves stream null and keeps no reference.
  EXPECT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IClassFactory, object, &stream), E_NOINTERFACE);
  EXPECT_EQ(stream, nullptr);
  EXPECT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IDispatch, nullptr, &stream), E_INVALIDARG);
  // A result of 0 shows that every reference the streams took was given back.
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(record.live, 0);
}

TEST(Com, ClassIdentifiersFromText) {
  CLSID clsid{};
  // The hex digits are matched without regard to case, so this mixed-case text gives kProbeClass.
  ASSERT_EQ(CLSIDFromString(u"{5a1c0d3e-7B21-4f0a-9C44-102e6b8D01F7}", &clsid), S_OK);
  EXPECT_EQ(clsid, kProbeClass);

  // The malformed texts are: empty text, no braces, no closing brace, one digit short, a non-hex
  // letter, a plus sign for a hyphen, a trailing space, and ProgID text.
  const char16_t* malformed[] = {
      u"",
      u"5A1C0D3E-7B21-4F0A-9C44-102E6B8D01F7",
      u"{5A1C0D3E-7B21-4F0A-9C44-102E6B8D01F7",
      u"{5A1C0D3E-7B21-4F0A-9C44-102E6B8D01F}",
      u"{5A1C0D3E-7B21-4F0A-9C44-102E6B8D01FG}",
      u"{5A1C0D3E-7B21-4F0A+9C44-102E6B8D01F7}",
      u"{5A1C0D3E-7B21-4F0A-9C44-102E6B8D01F7} ",
      u"Probe.Object",
  };
  for (const char16_t* text : malformed) {
    // The length is streamed so that a failure shows which entry was accepted.
    EXPECT_EQ(CLSIDFromString(text, &clsid), CO_E_CLASSSTRING) << std::u16string(text).size();
  }
  // Null text is E_INVALIDARG, which is kept apart from malformed text.
  EXPECT_EQ(CLSIDFromString(nullptr, &clsid), E_INVALIDARG);

  // An unknown ProgID gives the same CO_E_CLASSSTRING as malformed class text.
  EXPECT_EQ(CLSIDFromProgID(u"Threads.TestProbe", &clsid), CO_E_CLASSSTRING);
  ASSERT_EQ(RegisterProgID(u"Threads.TestProbe", kProbeClass), S_OK);
  clsid = CLSID{};
  // ProgIDs are looked up without regard to case.
  EXPECT_EQ(CLSIDFromProgID(u"threads.testPROBE", &clsid), S_OK);
  EXPECT_EQ(clsid, kProbeClass);
  EXPECT_EQ(RegisterProgID(u"", kProbeClass), E_INVALIDARG);
  EXPECT_EQ(UnregisterProgID(u"THREADS.TESTPROBE"), S_OK);
  // Removing a ProgID that is not registered gives S_FALSE rather than an error.
  EXPECT_EQ(UnregisterProgID(u"THREADS.TESTPROBE"), S_FALSE);
  EXPECT_EQ(CLSIDFromProgID(u"Threads.TestProbe", &clsid), CO_E_CLASSSTRING);
}

}  // namespace
}  // namespace zr::testing
