// Reads arbitrary bytes as a network answer: the first byte chooses the answer root, the rest
// is the answer's text. A malformed answer may be refused (a parse error, a ModelTypeError),
// never crash or touch memory it does not own.
#include "answer_roots.h"

#include "platform/json/json.h"
#include "platform/json/json_storage.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto roots = fuzz::answerRoots();
    const fuzz::RootReader read = roots[data[0] % roots.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    // Parsed as the request path parses an answer, into memory its tree owns.
    const std::shared_ptr<platform::json::Json> json = platform::json::parseAnswer(text);
    if (!json)
        return 0;
    static_cast<void>(platform::json::anyAsText(*json));
    static_cast<void>(platform::json::compactJson(*json));
    if (!json->is_object())
        return 0;
    try {
        read(json->get_object());
    } catch (const platform::json::ModelTypeError&) {
        // The documented refusal of a value of the wrong kind.
    }
    return 0;
}
