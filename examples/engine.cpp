// Translates UTF-8 text from standard input through the engine server EnNlEngine, as a host does:
//   c++ -std=c++20 engine.cpp $(pkg-config --cflags --libs zeroruv-engine) -o engine
//   printf 'The blorf walks.\n' | ./engine '<t:Option Name="MarkUnknownWords">1</t:Option>'
#include <iostream>
#include <iterator>
#include <string>
#include <utility>

#include <platform/automation.h>
#include <platform/code_pages.h>

using namespace platform;
// Reads all of standard input as UTF-8, widens it and the options document from the first argument
// into BSTRs, and calls the engine server's TranslateText through IDispatch, creating the engine
// as a local server from its ProgID. Each COM step runs only if the one before succeeded, so hr
// carries the first failure to the exit status. A string result has the text between its
// Translation tags cut out, its XML entities replaced, and the rest written out as UTF-8.
constexpr std::uint32_t kUtf8 = 65001;

int main(int argc, char **argv) {
  const std::string input(std::istreambuf_iterator<char>(std::cin), {}), options(argc > 1 ? argv[1] : "");
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  VARIANT arguments[2], result; // the arguments last first: the text, then the options document
  for (VARIANT *v : {&arguments[0], &arguments[1], &result}) VariantInit(v);
  for (auto [v, text] : {std::pair{&arguments[0], &input}, {&arguments[1], &options}}) {
    // The first call, with no buffer, only counts the n units; SysAllocStringLen reserves them and
    // the second call fills them, and empty text gives an empty string.
    const int n = MultiByteToWideChar(kUtf8, 0, text->data(), int(text->size()), nullptr, 0);
    v->vt = VT_BSTR, v->bstrVal = SysAllocStringLen(nullptr, n);
    MultiByteToWideChar(kUtf8, 0, text->data(), int(text->size()), v->bstrVal, n);
  }
  CLSID engineClass{};
  IDispatch *engine = nullptr;
  char16_t method[] = u"TranslateText", *names[] = {method};
  DISPID id = 0;
  DISPPARAMS parameters{arguments, nullptr, 2, 0};
  HRESULT hr = CLSIDFromProgID(u"KVVAZAVO32EnNlTranslationEngine.TranslationEngine", &engineClass);
  if (SUCCEEDED(hr)) hr = CoCreateInstance(engineClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, (void **)&engine);
  if (SUCCEEDED(hr)) hr = engine->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
  if (SUCCEEDED(hr)) hr = engine->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr);
  if (SUCCEEDED(hr) && result.vt == VT_BSTR) { // "<Translation>escaped text</Translation>\n"
    std::u16string text(result.bstrVal, SysStringLen(result.bstrVal));
    // 13 is the length of "<Translation>", so start lands just past the opening tag.
    const std::size_t start = text.find(u"<Translation>") + 13, end = text.find(u"</Translation>");
    text = end == std::u16string::npos ? u"" : text.substr(start, end - start);
    // "&amp;" comes last and at steps past each inserted character, so "&amp;lt;" becomes "&lt;"
    // and is not decoded again.
    for (auto [entity, c] : {std::pair<std::u16string_view, char16_t>{u"&lt;", '<'}, {u"&gt;", '>'},
                             {u"&quot;", '"'}, {u"&apos;", '\''}, {u"&amp;", '&'}})
      for (std::size_t at = 0; (at = text.find(entity, at)) != text.npos; ++at) text.replace(at, entity.size(), 1, c);
    // A UTF-16 unit never needs more than four UTF-8 bytes, so this size is enough; the resize
    // keeps only the bytes written.
    std::string out(4 * text.size(), '\0');
    out.resize(WideCharToMultiByte(kUtf8, 0, text.data(), int(text.size()), out.data(), int(out.size()), nullptr, nullptr));
    std::cout << out;
  }
  for (VARIANT *v : {&arguments[0], &arguments[1], &result}) VariantClear(v);
  if (engine != nullptr) engine->Release();
  CoUninitialize();
  // A result that is not a string prints nothing but still exits 0.
  if (FAILED(hr)) std::cerr << "engine: 0x" << std::hex << unsigned(hr) << "\n";
  return FAILED(hr) ? 1 : 0;
}
