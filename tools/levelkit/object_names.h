// The names modders and tools use for object types: the type's name in
// lower case with words joined by '_' ("wolf", "water_crocodile",
// "small_medi_pack_pickup"). Level sources name items by them; the viewer and
// the contact sheets label models with them.
#pragma once

#include <string_view>

namespace skel::levelkit {

// The type's name, or nullptr for a number no type has.
const char* ObjectTypeName(int type);
// The type with this name, or -1.
int ObjectTypeByName(std::string_view name);

}  // namespace skel::levelkit
