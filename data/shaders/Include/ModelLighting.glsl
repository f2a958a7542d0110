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

// The engine defines WITHOUT_POINT_LIGHTS for the draws while none shines.
vec3 PointLighting(vec3 aNormal)
{
#ifdef WITHOUT_POINT_LIGHTS
	return vec3(0.0);
#else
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
#endif
}

// Ambient, the shadowed sun of the shadow pass, and the render state's own directional and point lights.
vec3 Lighting(vec3 aNormal)
{
	const vec3 ambient = vec3(BaseAmbient) + ambientColor * ambientIntensity;
	const vec3 sun = lightColor.rgb * SunWeight * max(dot(aNormal, -normalize(lightDirection)), 0.0) * SunVisibility();
	const vec3 directional = directionalColor * directionalIntensity * max(dot(aNormal, -normalize(directionalDirection)), 0.0);
	return ambient + sun + directional + PointLighting(aNormal);
}
