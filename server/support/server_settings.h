// Where the engine server's settings live, and the few settings that decide
// what the server offers.
//
// The configuration vocabulary (the company key word, the server key and the
// names of values), the builder of configuration key paths that the engine's
// registry caches open, and the three capability switches: whether the
// installation supports user dictionaries, the creation of new user
// dictionaries and technical dictionaries. The switches are machine settings
// under HKEY_LOCAL_MACHINE\<ServerKeyPath>, read once per process and kept:
// a change takes effect at the next start of the server.
//
// The package name and the key paths built on it, the shared configuration
// values and the resource-name modifier have no caller in the engine; they
// are kept for the rest of the product's settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zr {

inline constexpr char CompanyKeyWord[] = "Miravon";
inline constexpr char ShortCompanyName[] = "Tarvik";
inline constexpr char ServerKeyPath[] = "Software\\Miravon\\TranslateNexlo Server";

// Names of values.
namespace setting_names {
// Read by the readers below.
inline constexpr char SupportsUserDictionaries[] = "SupportsUserDictionaries";
inline constexpr char SupportsCreatingUserDictionaries[] = "SupportsCreatingUserDictionaries";
inline constexpr char SupportsTechnicalDictionaries[] = "SupportsTechnicalDictionaries";
inline constexpr char UserDictionaryBackupDirectory[] = "UserDictionaryBackupDirectory";
inline constexpr char SharedUserDictionaryPath[] = "SharedUserDictionaryPath";
inline constexpr char LocalInstallation[] = "Local Installation";
inline constexpr char ResModifier[] = "ResModifier";
// Settings of the product that nothing in the servers reads.
inline constexpr char UseNexloServer[] = "UseNexloServer";
inline constexpr char CurrentLanguagePair[] = "CurrentLanguagePair";
inline constexpr char PreferredLanguagePair[] = "PreferredLanguagePair";
inline constexpr char DefaultSourceLanguage[] = "DefaultSourceLanguage";
inline constexpr char WindowLeft[] = "WindowLeft";
inline constexpr char WindowTop[] = "WindowTop";
inline constexpr char WindowRight[] = "WindowRight";
inline constexpr char WindowBottom[] = "WindowBottom";
inline constexpr char SelectedPage[] = "SelectedPage";
inline constexpr char ShowMenuBar[] = "Show Menu Bar";
inline constexpr char HotKey[] = "Hot Key";
inline constexpr char MaximizeOnLaunch[] = "MaximizeOnLaunch";
inline constexpr char ShowLanguagePairPanel[] = "ShowLanguagePairPanel";
inline constexpr char ShowUserDictionaryBackup[] = "ShowUserDictionaryBackup";
inline constexpr char ScreenLanguagePairsByAccessKey[] = "ScreenLanguagePairsByAccessKey";
inline constexpr char FAQURL[] = "FAQURL";
inline constexpr char TechSupportURL[] = "TechSupportURL";
inline constexpr char SupportSourceLanguageDetection[] = "SupportSourceLanguageDetection";
inline constexpr char OnlySupportLocalServer[] = "OnlySupportLocalServer";
inline constexpr char SupportUntranslatedWordList[] = "SupportUntranslatedWordList";
inline constexpr char SupportProxy[] = "SupportProxy";
inline constexpr char SupportTextTranslation[] = "SupportTextTranslation";
inline constexpr char SupportHTMLTranslation[] = "SupportHTMLTranslation";
inline constexpr char SupportRTFTranslation[] = "SupportRTFTranslation";
inline constexpr char SupportDocTranslation[] = "SupportDocTranslation";
inline constexpr char SupportPDFTranslation[] = "SupportPDFTranslation";
inline constexpr char SupportXMLTranslation[] = "SupportXMLTranslation";
inline constexpr char SupportImageTranslation[] = "SupportImageTranslation";
}  // namespace setting_names

// Software\Miravon\Configuration\<name>, or Software\Miravon\Configuration
// for an empty name.
std::string ConfigurationKeyPath(std::string_view name);

// The capability switches. Any non-zero REG_DWORD is true; a missing value or
// one of another type gives the default: false for user and technical
// dictionaries, true for the creation of user dictionaries, which is never
// supported without user dictionaries.
bool UserDictionariesSupported();
bool TechnicalDictionariesSupported();
bool UserDictionaryCreationSupported();

// The package name: the text of the file package.xxx (UTF-16) in the
// program's folder, read once; empty when there is none.
std::string PackageName();
void ResetPackageName();
bool PackageNameIsEmpty();
// "Miravon", or "Miravon\<package name>" when there is a package name.
std::string PackageKeyWord();
// Software\<package key word>\Configuration\<name> and without the name.
std::string PackageConfigurationKeyPath(std::string_view name);
std::string PackageConfigurationKeyPath();
// Software\<package key word>\<name>\Preferences and without the name.
std::string PreferencesKeyPath(std::string_view name);
std::string PreferencesKeyPath();

// "Local Installation" of the package configuration.
bool IsLocalInstallation();
// The name followed by "_" and the "ResModifier" of the package
// configuration, or the name alone when there is no modifier.
std::string WithResourceModifier(const std::string& name);

// The shared folders of user dictionaries, ending in a backslash; empty when
// not set. The setters write to the user's key (RegistryKeyMissing when it
// cannot be written).
std::string GetUserDictionaryBackupFolder();
void SetUserDictionaryBackupFolder(const std::string& folder);
std::string GetSharedUserDictionaryFolder();
void SetSharedUserDictionaryFolder(const std::string& folder);

namespace testing {
// Lets the capability switches be read again.
void ForgetCapabilities();
// Reads package.xxx from this folder instead of the program's, or (nothing)
// goes back to the program's.
void SetPackageFolder(std::optional<std::string> folder);
}  // namespace testing

}  // namespace zr
