#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstdint>
#include <string>
#include <vector>

// A device and immediate context that draw nothing: the device makes objects that remember their
// descriptions, and the context records the calls that set state, bind buffers and write them.
// Installing it points the engine's device statics at it for the recorder's lifetime.
class RecordingDevice
{
public:
	struct Call
	{
		std::string name;
		UINT slot = 0;
		std::vector<const void*> objects;
		// The bytes written between Map and Unmap.
		std::vector<std::uint8_t> bytes;
	};

	RecordingDevice();
	~RecordingDevice();
	RecordingDevice(const RecordingDevice&) = delete;
	RecordingDevice& operator=(const RecordingDevice&) = delete;

	const std::vector<Call>& GetCalls() const;
	std::vector<Call> TakeCalls();
	// Every Map fails from now on, as when the device is lost.
	void FailMaps(bool aFail);

	ID3D11Device* GetDevice() const { return myDevice.Get(); }
	ID3D11DeviceContext* GetContext() const { return myContext.Get(); }

private:
	Microsoft::WRL::ComPtr<ID3D11Device> myDevice;
	Microsoft::WRL::ComPtr<ID3D11DeviceContext> myContext;
};

// The description a recorded state object or buffer was made with.
D3D11_BLEND_DESC DescribeBlend(const void* aState);
D3D11_RASTERIZER_DESC DescribeRasterizer(const void* aState);
D3D11_SAMPLER_DESC DescribeSampler(const void* aState);
D3D11_DEPTH_STENCIL_DESC DescribeDepthStencil(const void* aState);
UINT BufferSize(const void* aBuffer);
