#pragma once

#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/settings/AssetPaths.h"

// A model drawn with the Textured shader, given only its albedo texture.
inline Vesk::ModelInstance LoadTexturedModel(const wchar_t* aPath, const char* anAlbedo)
{
	return Vesk::ModelFactory::GetInstance().GetModelInstance(aPath, "Textured", Vesk::NarrowToWide(anAlbedo), L"", L"");
}
