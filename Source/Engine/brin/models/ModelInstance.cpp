/*
 * Draws a static model by passing null for the bone matrices.
 */
#include "Engine/brin/models/ModelInstance.h"

namespace Vesk
{
	void ModelInstance::Render(ModelShader& aShader, bool aUsePixelShader) const
	{
		RenderMeshes(aShader, aUsePixelShader, nullptr);
	}
}
