#pragma once

// The floor of reading JSON text: nlohmann's reader over every byte with a
// handler that keeps nothing (no value is built, no key looked up).

#include <nlohmann/json.hpp>

#include <string_view>

class JsonScan : public nlohmann::json_sax<nlohmann::json>
{
public:
    // Whether the text is JSON.
    static bool scan(std::string_view text)
    {
        JsonScan keepNothing;
        return nlohmann::json::sax_parse(text, &keepNothing);
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t &) override { return true; }
    bool string(string_t &) override { return true; }
    bool binary(binary_t &) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t &) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }
};
