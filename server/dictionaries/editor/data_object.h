// The data-object interface through which the engine and the dictionary
// editor exchange blocks of global memory in private clipboard formats.
// The slots keep the facility's order; only GetData, QueryGetData and
// SetData carry anything here, the others are answered with E_NOTIMPL.
#pragma once

#include <cstdint>

#include "platform/com.h"
#include "platform/memory.h"

namespace zr {

inline constexpr std::uint32_t DVASPECT_CONTENT = 1;
inline constexpr std::uint32_t TYMED_HGLOBAL = 1;
inline constexpr platform::HRESULT DV_E_FORMATETC = static_cast<platform::HRESULT>(0x80040064u);
inline constexpr platform::HRESULT DV_E_TYMED = static_cast<platform::HRESULT>(0x80040069u);
inline constexpr platform::HRESULT STG_E_FILENOTFOUND = static_cast<platform::HRESULT>(0x80030002u);
inline constexpr platform::HRESULT STG_E_ACCESSDENIED = static_cast<platform::HRESULT>(0x80030005u);
inline constexpr platform::HRESULT STG_E_WRITEFAULT = static_cast<platform::HRESULT>(0x8003001Du);
inline constexpr platform::HRESULT STG_E_MEDIUMFULL = static_cast<platform::HRESULT>(0x80030070u);

struct FORMATETC {
  std::uint16_t cfFormat = 0;
  void* ptd = nullptr;
  std::uint32_t dwAspect = DVASPECT_CONTENT;
  std::int32_t lindex = -1;
  std::uint32_t tymed = TYMED_HGLOBAL;
};

struct STGMEDIUM {
  std::uint32_t tymed = 0;
  platform::HGLOBAL hGlobal = nullptr;
  platform::IUnknown* pUnkForRelease = nullptr;
};

// Frees what the medium holds: the global block, or a reference on the
// object named for its release. The medium is emptied.
void ReleaseStgMedium(STGMEDIUM* medium);

inline constexpr platform::IID IID_IDataObject = {0x0000010E, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IDataObject : public platform::IUnknown {
 public:
  virtual platform::HRESULT GetData(const FORMATETC* format, STGMEDIUM* medium) = 0;
  virtual platform::HRESULT GetDataHere(const FORMATETC* format, STGMEDIUM* medium) = 0;
  virtual platform::HRESULT QueryGetData(const FORMATETC* format) = 0;
  virtual platform::HRESULT GetCanonicalFormatEtc(const FORMATETC* in, FORMATETC* out) = 0;
  // With release true the medium belongs to the data object from the call
  // on, whatever its result.
  virtual platform::HRESULT SetData(const FORMATETC* format, STGMEDIUM* medium, bool release) = 0;
  virtual platform::HRESULT EnumFormatEtc(std::uint32_t direction, void** enumerator) = 0;
  virtual platform::HRESULT DAdvise(const FORMATETC* format, std::uint32_t flags, void* sink,
                                    std::uint32_t* connection) = 0;
  virtual platform::HRESULT DUnadvise(std::uint32_t connection) = 0;
  virtual platform::HRESULT EnumDAdvise(void** enumerator) = 0;

 protected:
  ~IDataObject() = default;
};

}  // namespace zr
