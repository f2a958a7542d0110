/*
 * Draws one placed model mesh by mesh, or nothing when the model is null.
 */
#include "Engine/brin/models/ModelRendering.h"

#include "Engine/brin/graphics/ModelShader.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/models/ModelTextures.h"

namespace Vesk
{
	void RenderModel(const ModelDraw& aDraw, ModelShader& aShader, bool aUsePixelShader)
	{
		if (aDraw.myModel == nullptr)
		{
			return;
		}
		// Must precede the draws: the mesh records are shared, so they may still hold another
		// instance's colour.
		aDraw.myModel->SetColor(aDraw.myColor);
		const Matrix4x4 world = aDraw.myTransform.GetMatrix();
		const std::vector<MeshData>& meshes = aDraw.myModel->GetMeshes();
		for (std::size_t mesh = 0; mesh < meshes.size(); ++mesh)
		{
			aShader.Render(aUsePixelShader, aDraw.myTextures.GetSlot(mesh), meshes[mesh], world, aDraw.myBoneMatrices);
		}
	}
}
