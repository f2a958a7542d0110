#pragma once

#include "Engine/brin/graphics/Shader.h"
#include "Engine/brin/math/Matrix4x4.h"
#include "Engine/brin/models/ModelTextures.h"

#include <string>

namespace Vesk
{
	struct MeshData;

	// Draws one mesh of a model instance: binds its textures from t1, uploads the skinning matrices
	// (b5, vertex stage) and the object constants (b4, both stages), then the indexed draw.
	class ModelShader : public Shader
	{
	public:
		ModelShader();
		~ModelShader() override;

		bool Init() override;
		bool Init(const std::wstring& aVertexShaderPath, const std::wstring& aPixelShaderPath);
		bool CreateInputLayout(const std::string& aByteCode) override;

		// Null bone matrices (a static model) send zeros.
		void Render(bool aUsePixelShader, const MeshTextureSlot& someTextures, const MeshData& aMesh, const Matrix4x4& aWorld,
			const Matrix4x4* someBoneMatrices);

	private:
		bool CreateBuffers();

		Microsoft::WRL::ComPtr<ID3D11Buffer> myBoneBuffer;
		// Static meshes draw with zero joint matrices, uploaded once rather than every draw.
		bool myBoneBufferHoldsZeros = false;
		Microsoft::WRL::ComPtr<ID3D11Buffer> myObjectBuffer;
	};
}
