/*
 * Turns fault descriptions into Fault values and decides which request gets one. Parse() checks
 * each JSON rule with CheckRule(), converts it with FaultOf() and keeps the rules in list order;
 * Match() then walks that list and returns the fault of the first rule whose filters and counters
 * let the request through. ParseHeader() reads the short text form, which involves no rules, and
 * Describe() writes that form for the log. Match() changes counters and the random engine, so it
 * holds the object's mutex for the whole walk.
 */
#include "backend/FaultRules.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>

namespace vt::backend {
namespace {

using Json = nlohmann::json;

// The members a rule may have: what it matches, its counters, and the fault.
// Anything else is refused, so a misspelt fault ("statsu") is an error and not
// a rule that silently injects nothing.
constexpr std::string_view RuleKeys[] = {"method",   "path",  "after",  "times",      "probability",
                                         "forMs",    "delay", "status", "retryAfter", "drop",
                                         "truncate", "short", "garbage"};

// Has to run before FaultOf(), whose conversions rely on these ranges. The types of "method",
// "path", "drop" and "garbage" are not checked here: a wrong one makes the JSON library throw
// during the conversion, and Parse() turns that into a FaultRulesError.
void CheckRule(const Json& rule) {
    if (!rule.is_object()) {
        throw FaultRulesError("a fault rule is not a JSON object: " + rule.dump());
    }
    for (const auto& [key, value] : rule.items()) {
        if (std::find(std::begin(RuleKeys), std::end(RuleKeys), key) == std::end(RuleKeys)) {
            throw FaultRulesError("unknown member \"" + key + "\" in the fault rule " +
                                  rule.dump());
        }
    }
    for (const char* key :
         {"after", "times", "forMs", "delay", "retryAfter", "truncate", "short"}) {
        // is_number() comes first because get<double>() throws on a string or a list. Fractions
        // pass, but members read as whole numbers lose them later: "times": 2.9 becomes 2.
        if (rule.contains(key) && !(rule.at(key).is_number() && rule.at(key).get<double>() >= 0)) {
            throw FaultRulesError(std::string("\"") + key +
                                  "\" must be a number of at least 0 in the fault rule " +
                                  rule.dump());
        }
    }
    // Only a JSON integer will do: 503 passes, while 503.0 and "503" are refused.
    if (rule.contains("status") &&
        !(rule.at("status").is_number_integer() && rule.at("status").get<int>() >= 100 &&
          rule.at("status").get<int>() <= 599)) {
        throw FaultRulesError("\"status\" must be an HTTP status (100 to 599) in the fault rule " +
                              rule.dump());
    }
    if (rule.contains("probability") &&
        !(rule.at("probability").is_number() && rule.at("probability").get<double>() >= 0.0 &&
          rule.at("probability").get<double>() <= 1.0)) {
        throw FaultRulesError("\"probability\" must lie between 0 and 1 in the fault rule " +
                              rule.dump());
    }
}

// Absent members stay empty optionals, which keeps "not asked for" apart from zero: "truncate": 0
// delivers no body byte, no "truncate" leaves the answer alone.
Fault FaultOf(const Json& rule) {
    Fault fault;
    if (rule.contains("delay")) {
        fault.delayMs = rule.at("delay").get<int>();
    }
    if (rule.contains("status")) {
        fault.status = rule.at("status").get<int>();
    }
    if (rule.contains("retryAfter")) {
        fault.retryAfter = rule.at("retryAfter").get<double>();
    }
    fault.drop = rule.value("drop", false);
    if (rule.contains("truncate")) {
        fault.truncate = rule.at("truncate").get<std::size_t>();
    }
    if (rule.contains("short")) {
        fault.shortTo = rule.at("short").get<std::size_t>();
    }
    fault.garbage = rule.value("garbage", false);
    return fault;
}

// The whole text must be the number. For "15x" from_chars stops before the x, so end falls short
// and the value is refused; empty text, a leading space and a value too large for T fail as well.
template <typename T>
T Number(std::string_view key, std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw FaultRulesError("fault \"" + std::string(key) + "\" needs a number");
    }
    return value;
}

}  // namespace

// Parts come in a fixed order, whatever order the fault was written in: a drop with a delay of
// 1500 gives "delay=1500;drop".
std::string Fault::Describe() const {
    std::string text;
    const auto add = [&text](const std::string& part) {
        if (!text.empty()) {
            text += ';';
        }
        text += part;
    };
    if (delayMs) {
        add("delay=" + std::to_string(*delayMs));
    }
    if (status) {
        add("status=" + std::to_string(*status));
    }
    if (retryAfter) {
        add("retryAfter=" + std::to_string(*retryAfter));
    }
    if (drop) {
        add("drop");
    }
    if (truncate) {
        add("truncate=" + std::to_string(*truncate));
    }
    if (shortTo) {
        add("short=" + std::to_string(*shortTo));
    }
    if (garbage) {
        add("garbage");
    }
    return text;
}

// Splits at ';' and handles one part per round, so "delay=1500; drop" yields "delay=1500" and then
// "drop" without its leading space. Empty parts are skipped, a repeated fault keeps its last
// value, and a value after "drop" or "garbage" is ignored.
Fault Fault::ParseHeader(std::string_view text) {
    Fault fault;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        std::string_view part = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!part.empty() && part.front() == ' ') {
            part.remove_prefix(1);
        }
        if (part.empty()) {
            continue;
        }
        const std::size_t equals = part.find('=');
        const std::string_view key = part.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
        if (key == "delay") {
            fault.delayMs = Number<int>(key, value);
        } else if (key == "status") {
            fault.status = Number<int>(key, value);
        } else if (key == "retryAfter") {
            fault.retryAfter = Number<double>(key, value);
        } else if (key == "drop") {
            fault.drop = true;
        } else if (key == "truncate") {
            fault.truncate = Number<std::size_t>(key, value);
        } else if (key == "short") {
            fault.shortTo = Number<std::size_t>(key, value);
        } else if (key == "garbage") {
            fault.garbage = true;
        } else {
            throw FaultRulesError("unknown fault \"" + std::string(key) + "\"");
        }
    }
    return fault;
}

// A mutex cannot be moved, so each object keeps its own and only the contents travel. Only the
// source needs locking, as no other thread can know the new object yet.
FaultRules::FaultRules(FaultRules&& other) noexcept {
    const std::scoped_lock lock(other._mutex);
    _rules = std::move(other._rules);
    _random = other._random;
    _text = std::move(other._text);
    _since = other._since;
}

FaultRules& FaultRules::operator=(FaultRules&& other) noexcept {
    // Assigning to itself must stop here: scoped_lock would otherwise be given the same mutex
    // twice. With two objects it takes both locks without risk of deadlock.
    if (this != &other) {
        const std::scoped_lock lock(_mutex, other._mutex);
        _rules = std::move(other._rules);
        _random = other._random;
        _text = std::move(other._text);
        _since = other._since;
    }
    return *this;
}

FaultRules FaultRules::Parse(std::string_view json) {
    FaultRules rules;
    try {
        const Json root = Json::parse(json);
        if (!root.is_object()) {
            throw FaultRulesError("the fault rules are not a JSON object");
        }
        // The same seed gives the same sequence of draws, so a run with probabilities can be
        // repeated if its requests arrive in the same order.
        rules._random.seed(root.value("seed", 0ULL));
        const Json list = root.value("rules", Json::array());
        if (!list.is_array()) {
            throw FaultRulesError("\"rules\" is not a list");
        }
        for (const Json& rule : list) {
            CheckRule(rule);
            Rule r;
            r.method = rule.value("method", std::string());
            r.path = rule.value("path", std::string("*"));
            r.after = rule.value("after", 0);
            if (rule.contains("times")) {
                r.times = rule.at("times").get<int>();
            }
            r.probability = rule.value("probability", 1.0);
            if (rule.contains("forMs")) {
                r.forMs = rule.at("forMs").get<std::int64_t>();
            }
            r.fault = FaultOf(rule);
            rules._rules.push_back(std::move(r));
        }
        rules._text = root.dump();
        // The time limit of "forMs" counts from here, the end of parsing, and not from the first
        // request.
        rules._since = std::chrono::steady_clock::now();
    } catch (const Json::exception& error) {
        throw FaultRulesError(std::string("the fault rules cannot be read: ") + error.what());
    }
    return rules;
}

// Rules are tried in list order. A rule that declines hands the request on to the next one, and
// rules after the one that applies neither see nor count it.
std::optional<Fault> FaultRules::Match(std::string_view method, std::string_view path) {
    const std::scoped_lock lock(_mutex);
    for (Rule& rule : _rules) {
        if ((!rule.method.empty() && rule.method != method) || !PathMatches(rule.path, path)) {
            continue;
        }
        // Counts every request that passes the filters, even one declined further down. With
        // "after": 1 and "times": 2, the first match passes, the second and third get the fault,
        // and the fourth goes on to later rules.
        if (rule.seen++ < rule.after) {
            continue;
        }
        if (rule.times && rule.applied >= *rule.times) {
            continue;
        }
        if (rule.forMs &&
            std::chrono::steady_clock::now() - _since >= std::chrono::milliseconds(*rule.forMs)) {
            continue;
        }
        // Drawn last, so requests declined above use up no random numbers. Draws lie in [0, 1):
        // probability 0 never applies, and 1 needs no draw.
        if (rule.probability < 1.0 &&
            std::uniform_real_distribution<double>(0.0, 1.0)(_random) >= rule.probability) {
            continue;
        }
        ++rule.applied;
        return rule.fault;
    }
    return std::nullopt;
}

std::string FaultRules::Text() const {
    const std::scoped_lock lock(_mutex);
    return _text;
}

// Both texts must be used up: without a star the pattern has to equal the path.
bool PathMatches(std::string_view pattern, std::string_view path) {
    // Iterative glob with backtracking to the last star.
    std::size_t p = 0;
    std::size_t s = 0;
    std::size_t star = std::string_view::npos;
    std::size_t mark = 0;
    while (s < path.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = s;
        } else if (p < pattern.size() && pattern[p] == path[s]) {
            ++p;
            // On a mismatch the last star swallows one more character and matching resumes behind
            // it. For "/a*c" and "/abcc" the star first takes nothing, then "b", then "bc", after
            // which the final c fits the end.
            ++s;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            s = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace vt::backend
