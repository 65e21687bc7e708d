// The process of an engine server (EnNlEngine or NlEnEngine, by the
// direction the engine library was built for). Started with a registration
// switch it writes or removes its registry entries and exits; started
// otherwise (by a host, with "-Embedding", or by hand) it offers its class
// object to local clients and serves calls until its last object is gone.
#include <string>

#include "platform/com.h"
#include "platform/com_remote.h"
#include "platform/module_path.h"
#include "platform/process_heap.h"
#include "platform/threads.h"
#include "server/dictionaries/editor/dictionary_editor.h"
#include "server/engine/direction.h"
#include "server/engine/engine_resources.h"
#include "server/engine/interface_marshal.h"
#include "server/engine/server_registration.h"
#include "server/engine/translation_engine.h"

int main(int argc, char** argv) {
  // The core translates in this process: the same heap as engine-host's
  // when it translates in its own.
  platform::UseTranslationHeap();
  zr::RegisterEngineResources();
  std::string commandLine;
  for (int i = 0; i < argc; ++i) {
    if (i > 0) commandLine += ' ';
    commandLine += argv[i];
  }
  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  platform::HRESULT result = platform::S_OK;
  const zr::RegistrationSwitch registration = zr::ScanRegistrationSwitch(commandLine);
  if (registration == zr::RegistrationSwitch::Register) {
    result = zr::RegisterEngineServer(zr::BuildDirection(), platform::GetModuleFileName(nullptr));
  } else if (registration == zr::RegistrationSwitch::Unregister) {
    result = zr::UnregisterEngineServer(zr::BuildDirection());
  } else {
    zr::RegisterEngineInterfaceMarshallers();
    // The dictionary calls edit entries through the dictionary editor, which
    // this process offers to itself.
    std::uint32_t editorCookie = 0;
    const bool editorOffered = platform::SUCCEEDED(zr::RegisterDictionaryEditor(&editorCookie));
    std::uint32_t cookie = 0;
    if (platform::SUCCEEDED(zr::RegisterTranslationEngineClass(&cookie))) {
      result = platform::CoStartLocalServer(zr::TranslationEngineClassId());
      if (platform::SUCCEEDED(result)) {
        platform::MSG message{};
        while (platform::GetMessageA(&message, nullptr, 0, 0) > 0) platform::DispatchMessageA(&message);
        platform::CoStopLocalServer();
      }
      zr::RevokeTranslationEngineClass(cookie);
    }
    if (editorOffered) zr::RevokeDictionaryEditor(editorCookie);
  }
  platform::CoUninitialize();
  return platform::SUCCEEDED(result) ? 0 : 1;
}
