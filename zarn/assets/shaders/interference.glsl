// Snow over a picture with split colours and a wandering ghost.
vec4 kernel(vec2 uv) {
    float random = hash(uv + vec2(sin(time), cos(time)));
    vec2 split = vec2(sin(time + random) * rgbShift, 0.0);
    if (random > 0.95 - ghostReflection) uv.x += 0.5 * sin(time / 5.0);
    uv.y += (cos(time * random) + 0.5) * 0.01 * random;

    vec4 colour = vec4(picture(uv + split).r, picture(uv).g, picture(uv - split).b, 1.0);
    vec4 snow = vec4(vec3(random), 1.0);
    if (random > 0.55 - ghostReflection) snow = abs(snow - 0.2);
    return mix(colour, snow, noise);
}
