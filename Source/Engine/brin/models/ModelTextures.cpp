/*
 * Fills and queries the table of texture pointers that goes with a model's meshes, fetching each
 * texture from the engine's texture manager.
 */
#include "Engine/brin/models/ModelTextures.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/loaders/TextureResource.h"

#include <algorithm>

namespace Vesk
{
	namespace
	{
		TextureResource* GetTexture(const std::wstring& aPath, bool aSrgb)
		{
			return Engine::GetInstance()->GetTextureManager()->GetTexture(aPath.c_str(), aSrgb, false);
		}
	}

	void ModelTextures::SetErrorAlbedo()
	{
		mySlots[0][0] = GetTexture(L"Sprites/error.dds", true);
	}

	void ModelTextures::Set(const Model& aModel, const std::wstring& anAlbedo, const std::wstring& aNormal, const std::wstring& aMaterial)
	{
		for (std::size_t mesh = 0; mesh < aModel.GetMeshes().size(); ++mesh)
		{
			// The mesh index is used directly as the slot index, so this relies on the model
			// keeping to MAX_MESHES_PER_MODEL.
			MeshTextureSlot& slot = mySlots[mesh];
			// Only the albedo is requested as sRGB, since it holds colour; normals and material
			// values are plain data.
			slot[0] = GetTexture(anAlbedo, true);
			slot[1] = GetTexture(aNormal, false);
			slot[2] = GetTexture(aMaterial, false);
		}
	}

	bool ModelTextures::AreAlbedosOpaque(std::size_t aMeshCount) const
	{
		// Clamped so that a larger mesh count cannot run past the table.
		const auto last = mySlots.begin() + static_cast<std::ptrdiff_t>(std::min(aMeshCount, mySlots.size()));
		return std::all_of(mySlots.begin(), last, [](const MeshTextureSlot& aSlot) { return aSlot[0] == nullptr || aSlot[0]->myIsOpaque; });
	}
}
