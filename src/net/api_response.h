#pragma once

#include "net/json_record.h"

#include <QString>

// The envelope of every service answer.
struct ApiResponse
{
    bool flag = false;   // true: the service accepted the request
    QString message;
    Json data;           // any JSON value, null when absent

    // Absent or null "flag" reads as false and "message" as the empty text;
    // either of another JSON kind throws JsonTypeError.
    // Takes the object so that the data moves out of it rather than being copied.
    static ApiResponse fromJson(Json object);
    Json toJson() const;        // "flag", "message", "data" in this order
    QString toString() const;   // the compact JSON text of toJson()
};
