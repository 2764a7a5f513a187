// Bands of the picture jerk sideways and spread into a spectrum.

const int sampleCount = 20;

float saturated(float value) {
    return clamp(value, 0.0, 1.0);
}

// Rounds down to one of so many levels. No levels at all leave a single band.
float stepped(float value, float levels) {
    return levels > 0.0 ? floor(value * levels) / levels : 0.0;
}

vec3 spectrumWeight(float along) {
    float low = step(along, 0.5);
    float middle = saturated(1.0 - abs(2.0 * saturated((along - 1.0 / 6.0) * 1.5) - 1.0));
    return pow(vec3(low * (1.0 - middle), middle, (1.0 - low) * (1.0 - middle)), vec3(1.0 / 2.2));
}

vec4 kernel(vec2 uv) {
    float beat = mod(100.0 * time, 32.0) / 110.0;
    float glitch = saturated(amount);

    float jolt = hash(stepped(beat, 6.0));
    float bands = 10.0 * saturated(0.7 * (1.0 - glitch) + jolt);
    float column = 0.5 - 0.5 * glitch + hash(vec2(stepped(uv.x, bands), beat));
    float fineBands = 40.0 * (1.0 - clamp(column, 0.0, 0.9999999));
    float reach = saturated(hash(vec2(stepped(uv.y, fineBands), beat)));
    float lift = 0.9 - saturated(hash(vec2(stepped(uv.y, bands), beat)) + 0.8);

    float spread = 0.05 * reach * amount * (jolt > 0.5 ? 1.0 : -1.0);
    spread *= 1.0 + 0.5 * hash(uv + beat);
    uv.y += 0.1 * lift * amount;

    vec4 sum = vec4(0.0);
    vec4 weights = vec4(0.0);
    for (int i = 0; i < sampleCount; ++i) {
        float along = float(i) / float(sampleCount);
        uv.x = saturated(uv.x + spread * along);
        vec4 weight = vec4(spectrumWeight(along), 1.0);
        sum += picture(uv) * weight;
        weights += weight;
    }
    return sum / weights;
}
