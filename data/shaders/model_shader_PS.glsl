#version 450 core

// A mesh in its albedo, vertex and instance colours, lit, and shadowed where the vertex shader placed it in the light's depth map.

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

layout(std140, row_major, binding = 4) uniform ObjectBuffer
{
	layout(offset = 0) mat4 objectToWorld;
	layout(offset = 64) vec4 meshColor;
};

layout(std140, row_major, binding = 6) uniform ShadowLightBuffer
{
	layout(offset = 0) mat4 lightWorld;
	layout(offset = 64) mat4 lightProjection;
	layout(offset = 128) vec3 lightDirection;
	layout(offset = 144) vec4 lightColor;
	layout(offset = 160) float unitsPerTexel;
};


uniform sampler2D t1_s0;
uniform sampler2DShadow t16_s8;

layout(location = 0) in vec4 vertexColor;
layout(location = 1) in vec2 textureCoordinate;
layout(location = 2) in vec3 worldNormal;
layout(location = 3) in vec3 worldPosition;
layout(location = 4) in vec4 shadowCoordinate;

layout(location = 0) out vec4 pixelColor;

// Light that never reaches zero, so that the shadowed side of a model keeps its shape.
const float BaseAmbient = 0.25;
// The share of the shadow-casting sun at full exposure.
const float SunWeight = 0.75;

// 1 where the light reaches the point, 0 in full shadow, filtered over the four nearest texels.
// Points the vertex shader placed nowhere in the map are lit.
float SunVisibility()
{
	if (shadowCoordinate.w <= 0.0)
	{
		return 1.0;
	}
	return texture(t16_s8, shadowCoordinate.xyz);
}

vec3 PointLighting(vec3 aNormal)
{
	vec3 light = vec3(0.0);
	for (int index = 0; index < min(pointLightCount, 8); ++index)
	{
		const vec3 toLight = pointLights[index].position - worldPosition;
		const float distance = length(toLight);
		const float falloff = clamp(1.0 - distance / max(pointLights[index].range, 0.0001), 0.0, 1.0);
		const vec4 color = pointLights[index].colorAndIntensity;
		light += color.rgb * color.a * falloff * falloff * max(dot(aNormal, toLight / max(distance, 0.0001)), 0.0);
	}
	return light;
}

// Ambient, the shadowed sun of the shadow pass, and the render state's own directional and point lights.
vec3 Lighting(vec3 aNormal)
{
	const vec3 ambient = vec3(BaseAmbient) + ambientColor * ambientIntensity;
	const vec3 sun = lightColor.rgb * SunWeight * max(dot(aNormal, -normalize(lightDirection)), 0.0) * SunVisibility();
	const vec3 directional = directionalColor * directionalIntensity * max(dot(aNormal, -normalize(directionalDirection)), 0.0);
	return ambient + sun + directional + PointLighting(aNormal);
}

// The albedo tinted by the vertex colour and the instance colour.
vec4 BaseColor()
{
	return texture(t1_s0, textureCoordinate) * vertexColor * meshColor;
}

void main()
{
	const vec4 base = BaseColor();
	pixelColor = vec4(base.rgb * Lighting(normalize(worldNormal)), base.a);
}
