// The proxies and stubs that carry the engine's interfaces and the host's
// callback interfaces between processes: IKVTTranslationEngine,
// IKVTDictionaryBrowsing, ITranslationSource, ITranslationSink and
// IDictionaryBrowsingSink. Both the engine servers and the hosts register
// them once before the first call that crosses to another process.
#pragma once

namespace zr {

void RegisterEngineInterfaceMarshallers();

}  // namespace zr
