// A text for the user in the eight languages of the interface, chosen by
// the process's current interface language.
#pragma once

#include <string_view>

#include "server/support/ui_language.h"

namespace zr {

struct LocalizedLabel {
  std::u16string_view english, chinese, dutch, french, german, italian, portuguese, spanish;

  std::u16string_view Pick(MessageLanguageId language) const {
    switch (language) {
      case MessageLanguageId::Chinese: return chinese;
      case MessageLanguageId::Dutch: return dutch;
      case MessageLanguageId::French: return french;
      case MessageLanguageId::German: return german;
      case MessageLanguageId::Italian: return italian;
      case MessageLanguageId::Portuguese: return portuguese;
      case MessageLanguageId::Spanish: return spanish;
      case MessageLanguageId::English: break;
    }
    return english;
  }
  // By CurrentUILanguage at the time of the call.
  std::u16string_view Current() const { return Pick(MessageLanguage(CurrentUILanguage())); }
};

}  // namespace zr
