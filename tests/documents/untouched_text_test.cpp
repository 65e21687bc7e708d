// Documents whose words no dictionary knows come back as they were, in every
// format and both directions: nothing the core did not translate may change
// (characters dropped, capitals added, diacritics stripped, quotation marks
// changed, long words cut).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/api/zeroruv.h"
#include "host/text_encoding.h"
#include "platform/clipboard.h"
#include "platform/memory.h"
#include "support/loaded_core.h"

namespace {

struct Document {
  const char* name;
  const char* format;  // "text" (UTF-16), "html", "rtf"
  std::uint8_t direction;
  std::string in;
  std::string out;  // empty: the input
};

class UntouchedText : public ::testing::TestWithParam<Document> {
 protected:
  std::string Translate(const Document& d) {
    auto& core = zr_test::TheLoadedCore();
    const std::string names = std::string(ZR_DOCUMENTS_DICT "/no_words_") + '\0' + '\0';
    // 0x10: untranslated words are not tagged with their language.
    EXPECT_EQ(core.init(d.direction, names.c_str(), 0, 0, 0, 0x10, nullptr, 0), StatusOk);
    std::string bytes = d.in;
    std::uint32_t format = ZrFormatUnicodeText;
    if (std::string(d.format) == "text") {
      const std::u16string wide = *host::Utf8ToUtf16(d.in);
      bytes.assign(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
    } else {
      format = platform::RegisterClipboardFormat(std::string(d.format) == "html" ? "HTML Format" : "Rich Text Format");
    }
    platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, bytes.size());
    std::memcpy(platform::GlobalLock(input), bytes.data(), bytes.size());
    platform::GlobalUnlock(input);
    platform::HGLOBAL output = nullptr;
    const std::uint32_t status = core.mem(format, input, &output);
    platform::GlobalFree(input);
    core.close();
    EXPECT_EQ(status, StatusOk);
    if (output == nullptr) return "<no output>";
    std::string text;
    const auto* p = static_cast<const char*>(platform::GlobalLock(output));
    const std::size_t size = platform::GlobalSize(output);
    if (format == ZrFormatUnicodeText) {
      std::u16string wide;
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit =
            static_cast<char16_t>(static_cast<unsigned char>(p[i]) | (static_cast<unsigned char>(p[i + 1]) << 8));
        if (unit == 0) break;
        wide += unit;
      }
      text = host::Utf16ToUtf8(wide);
    } else {
      text.assign(p, strnlen(p, size));
    }
    platform::GlobalUnlock(output);
    platform::GlobalFree(output);
    return text;
  }
};

TEST_P(UntouchedText, ComesBackAsItWas) {
  const Document& d = GetParam();
  EXPECT_EQ(Translate(d), d.out.empty() ? d.in : d.out);
}

constexpr const char* kNoProse =
    "Edit /etc/apt/sources.list (or ~/.aptitude/config) and see https://www.debian.org/ports/#x, "
    "www.debian.org or mail me@example.org; run -v and --show-summary=first-package on aptitude.conf.";

std::string Words(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? " w" : "w") + std::to_string(i);
  return text + ".";
}

std::string Repeated(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

constexpr const char* kSpacing = "Then f(x) = y, g( zz ) and a , b ; c:d [e] x+y=z 50 % end.";

// 700 characters: letters with a capital inside, digits and a hyphen.
std::string LongWord() {
  std::string word;
  for (int i = 0; i < 100; ++i) word += i == 40 ? "Mid-42x" : "abcdef7";
  return word;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, UntouchedText,
    ::testing::Values(
        Document{"BarAndStarAreText", "text", 0, "One | two and * three.", ""},
        // A word no dictionary knows, typed small, takes no capital: not at
        // the start of the text, not after a sentence cut for its length.
        Document{"NoCapitalAtTheHundredthWord", "text", 0, Words(130), ""},
        Document{"NoCapitalAfterASemicolon", "text", 0, "The dog walks; the cat sleeps.", ""},
        Document{"DutchDiacriticsStay", "text", 1, "\xC3\x89\xC3\xA9n idee uit Belgi\xC3\xAB, \xC3\xA9\xC3\xA9n.", ""},
        Document{"HtmlLineBreaksTakeNoCapital", "html", 0, "<p>one line<br>next line<br/>third.</p>", ""},
        Document{"RtfParagraphsTakeNoCapital", "rtf", 1, "{\\rtf1\\ansi one line\\par next one.\\par}",
                 "{\\rtf1\\ansicpg1252\\uc1 one line\\par next one.\\par}"},
        Document{"HtmlBlankAfterAnInlineEndTag", "html", 0, "<p>Use <code>ls</code> and <b>cd</b> now.</p>", ""},
        Document{"HtmlDoubleQuotes", "html", 0, "<p>He said \"yes\" and &quot;no&quot;.</p>", ""},
        // Typographic quotation marks and apostrophes come back as typed,
        // inside a word too.
        Document{"HtmlTypographicQuotesAndApostrophes", "html", 0,
                 "<p>It is John\xE2\x80\x99s gizmo, O\xE2\x80\x99"
                 "Brien said \xE2\x80\x98yes\xE2\x80\x99 and "
                 "\xE2\x80\x9Cno\xE2\x80\x9D.</p>",
                 ""},
        Document{"RtfTypographicApostrophes", "rtf", 0,
                 "{\\rtf1\\ansi It is John\\rquote s gizmo, O\\rquote Brien said \\ldblquote no\\rdblquote .\\par}",
                 "{\\rtf1\\ansicpg1252\\uc1 It is John\\rquote s gizmo, O\\rquote Brien said \\ldblquote "
                 "no\\rdblquote .\\par}"},
        Document{"HtmlUtf8WithoutDeclaration", "html", 0,
                 "<p>The caf\xC3\xA9 costs \xE2\x82\xAC"
                 "5.</p>",
                 ""},
        Document{
            "HtmlUtf8DeclaredTheHtml5Way", "html", 0,
            "<html><head><meta charset=\"utf-8\"><title>Caf\xC3\xA9</title></head><body><p>Caf\xC3\xA9.</p></body></html>",
            "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>Caf\xC3\xA9"
            "</title></head><body><p>Caf\xC3\xA9.</p></body></html>"},
        Document{"RtfStarredUserProperties", "rtf", 0, "{\\rtf1\\ansi {\\*\\userprops}The dog walks.\\par}",
                 "{\\rtf1\\ansicpg1252\\uc1 {\\*\\userprops}The dog walks.\\par}"},
        Document{"RtfUnicodeQuotes", "rtf", 0, "{\\rtf1\\ansi He said \\u8220\\'93yes\\u8221\\'94.\\par}",
                 "{\\rtf1\\ansicpg1252\\uc1 He said \\'93yes\\'94.\\par}"},
        // What is no prose comes back byte for byte, with the blanks around
        // it, in every format and both directions.
        Document{"PathsUrlsOptionsAndNamesStay", "text", 0, kNoProse, ""},
        Document{"DutchPathsUrlsOptionsAndNamesStay", "text", 1, kNoProse, ""},
        Document{"HtmlPathsUrlsOptionsAndNamesStay", "html", 0, "<p>" + std::string(kNoProse) + "</p>", ""},
        Document{"RtfPathsUrlsOptionsAndNamesStay", "rtf", 1, "{\\rtf1\\ansi " + std::string(kNoProse) + "\\par}",
                 "{\\rtf1\\ansicpg1252\\uc1 " + std::string(kNoProse) + "\\par}"},
        Document{"HtmlLinkTextUrlStays", "html", 1,
                 "<p>Zie op<a href=\"http://x.org/a\">http://x.org/a</a>. En <a href=\"#b\">https://x.org/#b</a></p>",
                 ""},
        Document{
            "HtmlCodeElementsStay", "html", 0,
            "<p>Run <span class=\"command\"><strong>aptitude</strong></span> with <code class=\"option\">-v</code>, "
            "<tt>ls  -l</tt> and <kbd>q</kbd>; see <em class=\"replaceable\"><code>pkg</code></em> and "
            "<span translate=\"no\">Hello  World</span>.</p>",
            ""},
        // A no-break space separates words and comes back as it was.
        Document{"NoBreakSpacesStayInText", "text", 0,
                 "Read section\xC2\xA0"
                 "12.1 and the dog\xC2\xA0walks.",
                 ""},
        Document{"FigureAndNarrowNoBreakSpacesStayInText", "text", 1,
                 "Lees sectie\xE2\x80\x87"
                 "12,1 en de hond\xE2\x80\xAFloopt\xC2\x85 Nu.",
                 ""},
        Document{"HtmlNoBreakSpacesStay", "html", 0,
                 "<p>1.1.\xC2\xA0What is it? Section\xC2\xA0"
                 "12.1 and 10&nbsp;km.</p>",
                 ""},
        // Numbers: only an amount changes its decimal separator.
        Document{"VersionSectionAndHeadingNumbersStay", "text", 0,
                 "1.1. Version 2.6, section 12.1 and 1.2.3 cost 3.50 euro.",
                 "1.1. Version 2.6, section 12.1 and 1.2.3 cost 3,50 euro."},
        Document{"DutchVersionAndParagraphNumbersStay", "text", 1,
                 "1.1. Versie 2.6 en paragraaf 12.1 kosten 3,50 euro.",
                 "1.1. Versie 2.6 en paragraaf 12.1 kosten 3.50 euro."},
        // A heading's number followed by its title, a caption's number and
        // a numbered title quoted in brackets stay; an amount changes.
        Document{
            "HeadingAndCaptionNumbersStay", "text", 0,
            "2.3 Installing aptitude\n\nSee Example 2.1 (\"11.1 Architecture strings\"), for example 3.50 euro.\n",
            "2.3 Installing aptitude\n\nSee Example 2.1 (\"11.1 Architecture strings\"), for example 3,50 euro.\n"},
        // (The line end between words is one blank in HTML.)
        Document{"HtmlHeadingNumbersStay", "html", 0,
                 "<h2>1.1 Intro</h2><p>2.5 km and Figure&nbsp;2.9 (<span class=\"quote\">\xE2\x80\x9C"
                 "<span class=\"quote\">11.1\n\t Architecture</span>\xE2\x80\x9D</span>).</p>",
                 "<h2>1.1 Intro</h2><p>2,5 km and Figure&nbsp;2.9 (<span class=\"quote\">\xE2\x80\x9C"
                 "<span class=\"quote\">11.1 Architecture</span>\xE2\x80\x9D</span>).</p>"},
        // A number after a name is its version; after a currency's code or a
        // sentence's first word it is still an amount.
        Document{"NumbersAfterNamesAreVersions", "text", 0,
                 "It offers KDE Plasma 5.27, GNOME 43 and Xfce 4.18 for EUR 2.50. About 1.5 MB fit.",
                 "It offers KDE Plasma 5.27, GNOME 43 and Xfce 4.18 for EUR 2,50. About 1,5 MB fit."},
        // Thousands take the other language's separators, as amounts do.
        Document{"ThousandsTakeTheDutchSeparator", "text", 0,
                 "Level 40,000 of 1,234,567 costs 1,000.50 euro; 1,5 and 12,3456 stay.",
                 "Level 40.000 of 1.234.567 costs 1.000,50 euro; 1,5 and 12,3456 stay."},
        Document{"ThousandsTakeTheEnglishSeparator", "text", 1,
                 "Niveau 40.000 van 1.234.567 kost 1.000,50 euro; versie 2.000 en 1.5 blijven.",
                 "Niveau 40,000 van 1,234,567 kost 1,000.50 euro; versie 2.000 en 1.5 blijven."},
        // A quoted word keeps the elements quoted with it (DocBook's quotes),
        // and a double quotation mark after "in" is no dropped "g".
        Document{"QuotedElementsKeepTheirWords", "html", 0,
                 "<p>The <span class=\"quote\">\xE2\x80\x9C<span class=\"quote\">admin</span>\xE2\x80\x9D</span> "
                 "and \xE2\x80\x9C<b>current state</b>\xE2\x80\x9D groups.</p>",
                 ""},
        // A word quoted with apostrophes inside a quotation leaves the
        // quotation's marks where they were.
        // A quotation mark right before a code element keeps its blank,
        // also after a comma.
        Document{"QuotationMarkBeforeCodeKeepsItsBlank", "html", 0,
                 "<p>Thus, \xE2\x80\x9C<code>x</code> is it\xE2\x80\x9D and \xE2\x80\x9C<code>y</code>\xE2\x80\x9D.</p>",
                 ""},
        // A quoted word that closes a quotation keeps both quotation marks.
        Document{"QuotedWordClosingAQuotation", "html", 0,
                 "<p>He said \xE2\x80\x9Ctype 'edit'\xE2\x80\x9D now.</p>", ""},
        Document{"TextQuotedWordClosingAQuotation", "text", 0, "He said ''yes'' and \"type 'edit'\" now.", ""},
        Document{"ApostrophesInsideAQuotation", "html", 0,
                 "<p>Thus \xE2\x80\x9Csearch '~N edit\xE2\x80\x9D shows it.</p>", ""},
        // Keys marked up one by one keep their elements.
        Document{"KeyCombinationsKeepTheirElements", "html", 0,
                 "<p>Press <span class=\"keycap\"><strong>Control</strong></span>+<span class=\"keycap\">"
                 "<strong>t</strong></span> or <b>Ctrl</b>+<b>Alt</b>+<b>Del</b>.</p>",
                 ""},
        Document{"DutchQuotedElementsKeepTheirWords", "html", 1,
                 "<p>De <span class=\"quote\">\xE2\x80\x9C<span class=\"quote\">admin</span>\xE2\x80\x9D</span> "
                 "en \xE2\x80\x9C<b>huidige toestand</b>\xE2\x80\x9D groepen.</p>",
                 ""},
        Document{"DutchHeadingAndCaptionNumbersStay", "text", 1,
                 "2,3 Aptitude installeren\n\nZie Voorbeeld 2,1 en Afbeelding 2,9, bijvoorbeeld 3,50 euro.\n",
                 "2,3 Aptitude installeren\n\nZie Voorbeeld 2,1 en Afbeelding 2,9, bijvoorbeeld 3.50 euro.\n"},
        // XHTML stays well-formed: the declaration is self-closed, a CDATA
        // section keeps its end.
        Document{"XhtmlDeclarationAndCdata", "html", 0,
                 "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>T</title></head>"
                 "<body><script><![CDATA[ if (a > b) x(); ]]></script><p>A <![CDATA[ b > c ]]> d.</p></body></html>",
                 "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
                 "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /><title>T</title></head>"
                 "<body><script><![CDATA[ if (a > b) x(); ]]></script><p>A <![CDATA[ b > c ]]> d.</p></body></html>"},
        // Blanks around punctuation come back as they were typed.
        Document{"SpacingAroundPunctuationStays", "text", 0, kSpacing, ""},
        Document{"HtmlSpacingAroundPunctuationStays", "html", 0, "<p>" + std::string(kSpacing) + "</p>", ""},
        Document{"RtfSpacingAroundPunctuationStays", "rtf", 0, "{\\rtf1\\ansi " + std::string(kSpacing) + "\\par}",
                 "{\\rtf1\\ansicpg1252\\uc1 " + std::string(kSpacing) + "\\par}"},
        // Words longer than a token holds (255 characters) are cut into
        // pieces that are written back joined.
        Document{"LongWordsComeBackWhole", "text", 0, "The " + LongWord() + " walks and " + LongWord() + ".", ""},
        // An "'s" inside a long word, where its first 80 characters end, is
        // no possessive: the rest of the word stays.
        Document{"LongWordWithAnApostropheSInside", "text", 0,
                 "The " + std::string(78, 'w') + "'s" + std::string(20, 'x') + " walks.", ""},
        // The possessive rule puts "van" (and the article) before a long
        // possessor and the article before a long possessed noun: both come
        // out whole, and a noun typed with a capital keeps it after its
        // article.
        Document{"LongWordsAroundAPossessiveComeOutWhole", "text", 0,
                 "Mr. Smith's Car" + std::string(60, 'p') + " costs Q" + std::string(26, 'q') + "'s Dog" +
                     std::string(30, 'g') + ".",
                 "De Car" + std::string(60, 'p') + " van Mr. Smith costs de Dog" + std::string(30, 'g') + " van Q" +
                     std::string(26, 'q') + "."},
        // A possessor with no noun after it that the rule can move it behind
        // (an unknown word in lower case, or none) keeps its "'s": no word
        // and no possession is lost.
        Document{"UnknownPossessiveKeepsItsApostropheS", "text", 0,
                 "Mr. Smith's carpppp costs ten euros. I saw John's. The " + std::string(40, 'x') + "'s big one.", ""},
        // A file name or path kept as typed takes no capital for a capital
        // inside it.
        Document{"MixedCaseFileNamesStayAsTyped", "text", 0,
                 "Copy it to fooBar.conf and x" + std::string(40, 'o') + "Ae.yl now.", ""},
        // A "will" no dictionary translates moves nowhere, also after "which".
        Document{"UntranslatedWillKeepsItsPlace", "text", 0,
                 "The packages which will be removed are old. A daemon which will only need to run in it.", ""},
        // An option name that opens with capitals is no word in capitals.
        Document{"ScopedNamesOpeningInCapitalsStayAsTyped", "text", 0,
                 "Then APT::Install-Recommends and APT::AutoRemove::RecommendsImportant stay.", ""},
        // A double quote between two letters is no apostrophe: the "s"
        // after it is no possessive and stays.
        Document{"DoubleQuoteBetweenLettersStaysInTheWord", "text", 0, "It is \"here\"s Mr. Smith and big\"x too.", ""},
        Document{"HtmlLongWordComesBackWhole", "html", 0, "<p>The " + LongWord() + " walks.</p>", ""},
        // A word longer than a sentence holds (100 pieces of 255 letters)
        // goes on after the sentence is cut, with no blank put in.
        Document{"WordLongerThanASentenceComesBackWhole", "text", 0,
                 "The " + std::string(100000, 'a') + " walks and a" + std::string(30000, 'b') + ".", ""},
        Document{"HtmlWordLongerThanASentenceComesBackWhole", "html", 0,
                 "<p>The " + std::string(60000, 'a') + " walks.</p>", ""},
        Document{"RtfLongWordComesBackWhole", "rtf", 0, "{\\rtf1\\ansi The " + LongWord() + " walks.\\par}",
                 "{\\rtf1\\ansicpg1252\\uc1 The " + LongWord() + " walks.\\par}"},
        // Formatting inside a long word goes after all of it, as after a
        // short one ("wal{\b ks}" is "walks{\b }").
        Document{"RtfFormattingInsideALongWord", "rtf", 0,
                 "{\\rtf1\\ansi The " + std::string(250, 'a') + "{\\b bc}de walks.\\par}",
                 "{\\rtf1\\ansicpg1252\\uc1 The " + std::string(250, 'a') + "bcde{\\b } walks.\\par}"},
        // A number that runs into more than a token holds, through
        // characters outside Latin-1, leaves the text after it alone.
        Document{"LongNumberWithOtherScripts", "text", 0, "At 1:3" + Repeated("\xD1\x80", 60) + " costs more.", ""},
        // An unknown word after a number is taken for a noun; its capitals
        // and its length stay.
        Document{"LongMixedCaseWordAfterANumber", "text", 0,
                 "It is 2 TransitioiiiiiiiiiiiiiiiSPACERiiiiiiiiiiiiiiiiiiii now.", ""},
        // A damaged control word leaves "1" as text before the font table:
        // the heading's first word stays after the table.
        Document{"RtfStrayTextBeforeTheFontTable", "rtf", 0, "{\\rtf1\\ansi\\1{\\fonttbl{\\f0 Arial;}}The dog.\\par}",
                 "{\\rtf1\\ansicpg1252\\uc1 1{\\fonttbl{\\f0 Arial;}}The dog.\\par}"},
        // A word that starts with a hyphen or a slash (a command's option,
        // a path) keeps the blank before it.
        Document{"LeadingHyphenOrSlashKeepsItsBlank", "text", 0, "Run ls -l, rm -rf x and cd /usr/lib now.", ""},
        Document{"HtmlLeadingHyphenKeepsItsBlank", "html", 0, "<p>Type <code>ls -l</code> now.</p>", ""},
        // Letters outside the code page stay where they were typed: at the
        // start, inside and at the end of words, and between blanks.
        Document{"RtfLettersOutsideTheCodePage", "rtf", 0,
                 "{\\rtf1\\ansi In \\u321?\\u243?d\\u378?, Wroc\\u322?aw and \\u913?\\u952? \\u8800? it.\\par}",
                 "{\\rtf1\\ansicpg1252\\uc1 In {\\uc1 \\u321 ?}{\\uc1 \\u243 \\'f3d}{\\uc1 \\u378 ?}, "
                 "Wroc{\\uc1 \\u322 ?}aw and {\\uc1 \\u913 ?}{\\uc1 \\u952 ?} {\\uc1 \\u8800 ?} it.\\par}"},
        // Any group copied as it stands ends the text right before it: the
        // word after it is not moved before the group's text (a damaged
        // header's stray text, or a bookmark inside a word, whose second
        // half takes no capital).
        Document{
            "RtfStrayTextBeforeACopiedGroup", "rtf", 0,
            "{\\rtf1\\ansi\\wid\xffowctrl{\\*\\pgdsctbl{\\pgdsc0 Default Page Style;}}\\pard The dog.\\par}",
            "{\\rtf1\\ansicpg1252\\uc1 \\wid {\\uc1 \\u255 \\'ffowctrl}{\\*\\pgdsctbl{\\pgdsc0 Default Page Style;}}\\pard The dog.\\par}"},
        Document{"RtfCopiedGroupInsideAWord", "rtf", 0, "{\\rtf1\\ansi The do{\\*\\bkmkstart a}g walks.\\par}",
                 "{\\rtf1\\ansicpg1252\\uc1 The do{\\*\\bkmkstart a}g walks.\\par}"},
        // A META whose quoted value never closes declares nothing and keeps
        // the text it ran over.
        Document{"HtmlMetaValueNeverCloses", "html", 0,
                 "<p>One.</p><meta http-equiv=\"Content-Type\" content=\"text/html>The dog walks.", ""},
        // One whose value runs over markup to a later quotation mark holds
        // text of the document too.
        Document{"HtmlMetaValueRunsOverMarkup", "html", 0,
                 "<p>One.</p><meta http-equiv=\"Content-Type\" content=\"text/html; chars <b>The dog</b> walks.\" "
                 "name=x><p>Two.</p>",
                 ""}),
    [](const ::testing::TestParamInfo<Document>& info) { return info.param.name; });

}  // namespace
