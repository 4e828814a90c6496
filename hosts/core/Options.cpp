/*
 * Reads the arguments in one pass into the options, then checks which of them may go together and
 * sets the mode. Any refusal leaves a message for parseCommandLine() to print above the usage
 * text.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "AdHost.h"
#include "core/NumberText.h"

const char* const kUsage =
    "usage: dentist [--size WxH] [--ad KEY=VALUE]... [--store FILE] [--quit-after S]\n"
    "               [--assets DIR]\n"
    "       dentist --headless --script FILE [--render [--step-pictures PREFIX]] [--assets DIR]\n"
    "       dentist --list-screens\n"
    "ad options: banner=PX interstitial=ready|never|after:S reward=ready|never icon=ready|never\n";

namespace {

// "WxH", both whole numbers of pixels and nothing after them.
bool parseSize(std::string_view text, int& width, int& height) {
    constexpr int kLargest = 16384;
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto whole = [](std::string_view digits, int& out) {
        const char* end = digits.data() + digits.size();
        // from_chars stops at the first character that is no digit, so `ptr` must have reached the
        // end: "1024x768x2" fails because "768x2" is left half read. The limits make each side 1
        // to 16384.
        auto [ptr, ec] = std::from_chars(digits.data(), end, out);
        return !digits.empty() && ec == std::errc() && ptr == end && out > 0 && out <= kLargest;
    };
    return whole(text.substr(0, x), width) && whole(text.substr(x + 1), height);
}

// Returns false so that a caller can set the message and give up in one statement.
bool refuse(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

}  // namespace

// The options are filled in as they are read, so after a refusal they may hold some of the
// arguments.
bool parseOptions(const std::vector<std::string>& args, HostOptions& o, std::string& error) {
    bool headless = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        static const char* const kWithValue[] = {
            "--script", "--size", "--ad", "--assets", "--store", "--quit-after", "--step-pictures"};
        bool takesValue = false;
        for (const char* name : kWithValue) takesValue = takesValue || a == name;
        // This comes before the value is fetched, which would otherwise read past the last
        // argument. Whatever follows counts as the value, even another option: "--script --render"
        // names a script "--render".
        if (takesValue && i + 1 == args.size()) return refuse(error, a + " needs a value");
        const std::string value = takesValue ? args[++i] : std::string{};

        if (a == "--list-screens") {
            // Reading ends here, so later arguments are not looked at, while a mistake before this
            // one has already been refused.
            o.mode = HostOptions::Mode::ListScreens;
            return true;
        }
        if (a == "--headless") {
            headless = true;
        } else if (a == "--render") {
            o.render = true;
        } else if (a == "--script") {
            o.script = value;
        } else if (a == "--step-pictures") {
            o.stepPictures = value;
        } else if (a == "--size") {
            if (!parseSize(value, o.width, o.height))
                return refuse(error, "--size takes WxH in whole pixels, not '" + value + "'");
        } else if (a == "--ad") {
            if (!adhost::checkOption(value, error)) return false;
            // Repeated --ad options add up in their order; for the other options with a value, the
            // last one wins.
            o.ads.push_back(value);
        } else if (a == "--assets") {
            o.assets = value;
        } else if (a == "--store") {
            o.storeFile = value;
        } else if (a == "--quit-after") {
            const std::optional<double> seconds = eng::readDouble(value);
            // Zero is refused because quitAfter uses it for never.
            if (!seconds || !std::isfinite(*seconds) || !(*seconds > 0))
                return refuse(error, "--quit-after takes seconds above 0, not '" + value + "'");
            o.quitAfter = *seconds;
        } else {
            return refuse(error, "unknown option " + a);
        }
    }
    // The combinations are checked only after the loop, so the order of the options does not
    // matter: "--render --headless --script FILE" works as well.
    if (headless) {
        if (o.script.empty()) return refuse(error, "--headless needs --script FILE");
        if (!o.stepPictures.empty() && !o.render)
            return refuse(error, "--step-pictures needs --render");
        o.mode = HostOptions::Mode::Script;
        return true;
    }
    // Without --headless these would have no effect in the window, so they are refused rather than
    // ignored.
    if (!o.script.empty() || o.render || !o.stepPictures.empty())
        return refuse(error, "--script, --render and --step-pictures go with --headless");
    o.mode = HostOptions::Mode::Window;
    return true;
}

bool parseCommandLine(int argc, char** argv, HostOptions& options) {
    std::string error;
    if (parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) return true;
    if (!error.empty()) std::fprintf(stderr, "dentist: %s\n", error.c_str());
    std::fputs(kUsage, stderr);
    return false;
}
