// What the lit model pixel shaders read: the lights, the object, the sun with its depth map, the
// albedo and the values the model vertex stage passes on.

struct PointLight
{
	vec3 position;
	vec4 colorAndIntensity;
	float range;
};

layout(std140, row_major, binding = 2) uniform LightBuffer
{
	layout(offset = 0) PointLight pointLights[8];
	layout(offset = 384) int pointLightCount;
	layout(offset = 400) vec3 ambientColor;
	layout(offset = 412) float ambientIntensity;
	layout(offset = 416) vec3 directionalDirection;
	layout(offset = 432) vec3 directionalColor;
	layout(offset = 444) float directionalIntensity;
};

#include "ObjectBuffer.glsl"

#include "ShadowLightBuffer.glsl"

uniform sampler2D t1_s0;
uniform sampler2DShadow t16_s8;

layout(location = 0) in vec4 vertexColor;
layout(location = 1) in vec2 textureCoordinate;
layout(location = 2) in vec3 worldNormal;
layout(location = 3) in vec3 worldPosition;
layout(location = 4) in vec4 shadowCoordinate;

layout(location = 0) out vec4 pixelColor;

// The albedo tinted by the vertex colour and the instance colour.
vec4 BaseColor()
{
	return texture(t1_s0, textureCoordinate) * vertexColor * meshColor;
}
