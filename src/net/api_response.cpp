/*
 * Converts a service answer between JSON and a struct with typed fields; the text form is built
 * from the JSON form, so the two agree.
 */
#include "net/api_response.h"

ApiResponse ApiResponse::fromJson(Json object)
{
    if (!object.is_object())
        JsonKinds::refuse("response", "object", object);
    ApiResponse response;
    response.flag = JsonKind<std::optional<bool>>::read(JsonKinds::member(object, "flag"), "flag").value_or(false);
    response.message =
        JsonKind<std::optional<QString>>::read(JsonKinds::member(object, "message"), "message").value_or(QString());
    // Looked up with find() because any JSON value is allowed here; without the key, data keeps
    // its initial null.
    if (const auto data = object.find("data"); data != object.end())
        response.data = std::move(*data);
    return response;
}

Json ApiResponse::toJson() const
{
    Json object = Json::object();
    object["flag"] = flag;
    // JSON strings hold UTF-8, which toStdString() produces.
    object["message"] = message.toStdString();
    object["data"] = data;
    return object;
}

QString ApiResponse::toString() const
{
    return QString::fromStdString(toJson().dump());
}
