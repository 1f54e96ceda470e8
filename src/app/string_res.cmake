# Generates StringRes (app/string_res.h and its source) from string_keys.txt:
# one static getter per key, named as the key, so the getters cannot drift
# from the list. Re-runs whenever the list changes.

function(corvid_generate_string_res target keys_file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${keys_file})
  file(STRINGS ${keys_file} lines)

  # Keys that are C++ keywords get a trailing underscore as getter name.
  set(keywords alignas alignof and and_eq asm auto bitand bitor bool break case catch
      char class compl concept const consteval constexpr constinit const_cast continue
      decltype default delete do double dynamic_cast else enum explicit export extern
      false float for friend goto if inline int long mutable namespace new noexcept not
      not_eq nullptr operator or or_eq private protected public register
      reinterpret_cast requires return short signed sizeof static static_assert
      static_cast struct switch template this thread_local throw true try typedef
      typeid typename union unsigned using virtual void volatile while xor xor_eq
      emit signals slots keys)

  set(decls "")
  set(defs "")
  set(list "")
  set(seen "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" key)
    if(key STREQUAL "" OR key MATCHES "^#")
      continue()
    endif()
    if(NOT key MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
      message(FATAL_ERROR "${keys_file}: \"${key}\" is not a translation key")
    endif()
    if(key IN_LIST seen)
      message(FATAL_ERROR "${keys_file}: \"${key}\" is listed twice")
    endif()
    list(APPEND seen ${key})
    set(getter ${key})
    if(key IN_LIST keywords)
      set(getter ${key}_)
    endif()
    string(APPEND decls "    static QString ${getter}();\n")
    string(APPEND defs "QString StringRes::${getter}() { return text(u\"${key}\"_s); }\n")
    string(APPEND list "        u\"${key}\"_s,\n")
  endforeach()
  list(LENGTH seen count)

  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated/app)
  file(CONFIGURE OUTPUT ${out}/string_res.h @ONLY CONTENT [[
// Generated from src/app/string_keys.txt; do not edit.
#pragma once

#include <QString>
#include <QStringList>

// The texts of the translation keys the application looks up, for the current
// locale, looked up anew on every call. A key that is a C++ keyword has a
// trailing underscore in its getter name (delete_).
class StringRes
{
public:
    StringRes() = delete;

    // The @count@ keys that have a getter, in list order.
    static const QStringList &keys();

@decls@
private:
    static QString text(const QString &key);
};
]])
  file(CONFIGURE OUTPUT ${out}/string_res.cpp @ONLY CONTENT [[
// Generated from src/app/string_keys.txt; do not edit.
#include "app/string_res.h"

#include "app/translator.h"

using namespace Qt::StringLiterals;

const QStringList &StringRes::keys()
{
    static const QStringList list{
@list@    };
    return list;
}

QString StringRes::text(const QString &key)
{
    return Translator::instance().translate(key);
}

@defs@]])
  target_sources(${target} PRIVATE ${out}/string_res.h ${out}/string_res.cpp)
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()
