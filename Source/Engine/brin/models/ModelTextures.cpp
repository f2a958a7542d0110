#include "Engine/brin/models/ModelTextures.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/loaders/TextureManager.h"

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
			MeshTextureSlot& slot = mySlots[mesh];
			slot[0] = GetTexture(anAlbedo, true);
			slot[1] = GetTexture(aNormal, false);
			slot[2] = GetTexture(aMaterial, false);
		}
	}
}
