#pragma once

#include "store/record_schema.h"

#include <QString>

#include <string>
#include <string_view>

class QIODevice;

// Writes compact JSON as UTF-8 straight into a device, value by value, in
// exactly the form nlohmann's dump() gives a tree: a large document never
// sits whole in memory. Write failures are thrown as StoreError.
class JsonStreamWriter
{
public:
    explicit JsonStreamWriter(QIODevice &out);
    ~JsonStreamWriter();
    JsonStreamWriter(const JsonStreamWriter &) = delete;
    JsonStreamWriter &operator=(const JsonStreamWriter &) = delete;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(std::string_view name);

    void value(const QString &text);
    void value(qint64 number);
    void value(bool flag);
    void value(double number);

    // One object with a member per JSON field of the record's schema, in order.
    template<typename T>
    void record(const T &row)
    {
        beginObject();
        for (const FieldSpec<T> &field : T::schema().fields) {
            if (!field.inJson)
                continue;
            key(field.name);
            std::visit([&](auto member) { value(row.*member); }, field.member);
        }
        endObject();
    }

    // Hands what is buffered to the device; also done while writing.
    void flush();

private:
    void open(char bracket);
    void close(char bracket);
    void beforeValue();
    void escaped(const QByteArray &utf8);

    QIODevice &m_out;
    std::string m_buffer;
    bool m_needsComma = false;
};
