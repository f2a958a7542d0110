#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/GO System/GameObject.h"

#include <string>
#include <typeinfo>
#include <vector>

// The dynamic types of an object's components in the order they were added, to hold against the
// list a prefab must build.
inline std::vector<std::string> ComponentTypes(GameObject& anObject)
{
	std::vector<std::string> types;
	for (Ptr<Component>& component : anObject.GetAllComponents())
	{
		types.push_back(typeid(*component.Raw()).name());
	}
	return types;
}

template <typename... TComponents>
std::vector<std::string> TypesOf()
{
	return { typeid(TComponents).name()... };
}
