#pragma once

#include "pages/ecology/ecology_dapp_index_entity.h"

namespace EcologyDappModuleList {

// One module with all its DApps: the members of a module of the index.
using Data = ModuleList;

}

// The answer of the module DApp-list call, read from {"data": ...}.
struct EcologyDappModuleListEntity
{
    std::optional<EcologyDappModuleList::Data> data;

    static constexpr auto jsonFields() { return std::make_tuple(field("data", &EcologyDappModuleListEntity::data)); }
    // Throws JsonTypeError when the answer is unreadable.
    static EcologyDappModuleListEntity fromJson(const Json &json)
    {
        return JsonRecord::read<EcologyDappModuleListEntity>(json);
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
