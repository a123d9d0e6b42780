#include "support/FakeGpuRuntime.hpp"

#include "llm/BackendTestHooks.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <ggml-backend.h>
#include <llama.h>

#include <array>
#include <cstring>
#include <utility>

namespace tessary::test {

namespace {

constexpr std::size_t kMaxFakeDevices = 16;

char fake_registry_tag;
char fake_device_tag;
std::array<char, kMaxFakeDevices> listed_device_tags;
std::array<char, kMaxFakeDevices> listed_registry_tags;

ggml_backend_reg_t metal_registry() { return reinterpret_cast<ggml_backend_reg_t>(&fake_registry_tag); }
ggml_backend_dev_t metal_device() { return reinterpret_cast<ggml_backend_dev_t>(&fake_device_tag); }

// The index of a listed fake device or registry, or -1.
template <typename Handle>
int listed_index(Handle handle, std::array<char, kMaxFakeDevices>& tags)
{
    const char* p = reinterpret_cast<const char*>(handle);
    if (p < tags.data() || p >= tags.data() + tags.size()) return -1;
    const int index = static_cast<int>(p - tags.data());
    return index < static_cast<int>(fake_runtime().devices.size()) ? index : -1;
}
const FakeDevice* listed_device(ggml_backend_dev_t dev)
{
    const int i = listed_index(dev, listed_device_tags);
    return i < 0 ? nullptr : &fake_runtime().devices[static_cast<std::size_t>(i)];
}

template <typename Fn>
Fn* real(const char* name)
{
    return reinterpret_cast<Fn*>(UnixGgmlRuntime::library_symbol(name));
}

ggml_backend_reg_t fake_reg_by_name(const char* name)
{
    if (std::strcmp(name, "Metal") == 0) return metal_registry();
    return real<decltype(ggml_backend_reg_by_name)>("ggml_backend_reg_by_name")(name);
}
size_t fake_reg_dev_count(ggml_backend_reg_t reg)
{
    if (reg == metal_registry()) return 1;
    return real<decltype(ggml_backend_reg_dev_count)>("ggml_backend_reg_dev_count")(reg);
}
ggml_backend_dev_t fake_reg_dev_get(ggml_backend_reg_t reg, size_t index)
{
    if (reg == metal_registry()) return metal_device();
    return real<decltype(ggml_backend_reg_dev_get)>("ggml_backend_reg_dev_get")(reg, index);
}
const char* fake_reg_name(ggml_backend_reg_t reg)
{
    if (reg == metal_registry()) return "Metal";
    const int i = listed_index(reg, listed_registry_tags);
    if (i >= 0) return fake_runtime().devices[static_cast<std::size_t>(i)].registry.c_str();
    return real<decltype(ggml_backend_reg_name)>("ggml_backend_reg_name")(reg);
}
size_t fake_dev_count()
{
    if (!fake_runtime().devices.empty()) return fake_runtime().devices.size();
    return real<decltype(ggml_backend_dev_count)>("ggml_backend_dev_count")();
}
ggml_backend_dev_t fake_dev_get(size_t index)
{
    if (!fake_runtime().devices.empty()) {
        return index < fake_runtime().devices.size() ? reinterpret_cast<ggml_backend_dev_t>(&listed_device_tags[index])
                                                     : nullptr;
    }
    return real<decltype(ggml_backend_dev_get)>("ggml_backend_dev_get")(index);
}
enum ggml_backend_dev_type fake_dev_type(ggml_backend_dev_t dev)
{
    if (dev == metal_device()) return GGML_BACKEND_DEVICE_TYPE_GPU;
    if (const FakeDevice* d = listed_device(dev)) return static_cast<enum ggml_backend_dev_type>(d->type);
    return real<decltype(ggml_backend_dev_type)>("ggml_backend_dev_type")(dev);
}
ggml_backend_reg_t fake_dev_backend_reg(ggml_backend_dev_t dev)
{
    if (dev == metal_device()) return metal_registry();
    const int i = listed_index(dev, listed_device_tags);
    if (i >= 0) return reinterpret_cast<ggml_backend_reg_t>(&listed_registry_tags[static_cast<std::size_t>(i)]);
    return real<decltype(ggml_backend_dev_backend_reg)>("ggml_backend_dev_backend_reg")(dev);
}
void fake_dev_memory(ggml_backend_dev_t dev, size_t* free, size_t* total)
{
    if (dev == metal_device()) {
        *free = 10ull << 30;
        *total = 16ull << 30;
        return;
    }
    if (const FakeDevice* d = listed_device(dev)) {
        *free = d->free;
        *total = d->total;
        return;
    }
    real<decltype(ggml_backend_dev_memory)>("ggml_backend_dev_memory")(dev, free, total);
}
const char* fake_dev_name(ggml_backend_dev_t dev)
{
    if (dev == metal_device()) return "Fake Metal";
    if (const FakeDevice* d = listed_device(dev)) return d->name.c_str();
    return real<decltype(ggml_backend_dev_name)>("ggml_backend_dev_name")(dev);
}
const char* fake_dev_description(ggml_backend_dev_t dev)
{
    if (dev == metal_device()) return "Fake Metal GPU";
    if (const FakeDevice* d = listed_device(dev)) return d->description.c_str();
    return real<decltype(ggml_backend_dev_description)>("ggml_backend_dev_description")(dev);
}
llama_model* fake_load(const char* path, llama_model_params params)
{
    fake_runtime().load_layers.push_back(params.n_gpu_layers);
    if (fake_runtime().fail_gpu_loads && params.n_gpu_layers != 0) return nullptr;
    return real<decltype(llama_model_load_from_file)>("llama_model_load_from_file")(path, params);
}
int32_t fake_decode(llama_context* ctx, llama_batch batch)
{
    auto& s = fake_runtime();
    ++s.decode_calls;
    if (s.pass_decodes > 0) {
        --s.pass_decodes;
    } else if (s.fail_decodes > 0) {
        --s.fail_decodes;
        return 1;
    }
    ++s.decoding;
    const int32_t status = real<decltype(llama_decode)>("llama_decode")(ctx, batch);
    --s.decoding;
    return status;
}
llama_context* fake_init(llama_model* model, llama_context_params params)
{
    if (fake_runtime().fail_context_inits > 0) {
        --fake_runtime().fail_context_inits;
        return nullptr;
    }
    return real<decltype(llama_init_from_model)>("llama_init_from_model")(model, params);
}

} // namespace

FakeRuntimeScript& fake_runtime()
{
    static FakeRuntimeScript script;
    return script;
}

void* fake_gpu_runtime_symbol(const char* name)
{
    static const std::pair<const char*, void*> fakes[] = {
        {"ggml_backend_reg_by_name", reinterpret_cast<void*>(&fake_reg_by_name)},
        {"ggml_backend_reg_dev_count", reinterpret_cast<void*>(&fake_reg_dev_count)},
        {"ggml_backend_reg_dev_get", reinterpret_cast<void*>(&fake_reg_dev_get)},
        {"ggml_backend_reg_name", reinterpret_cast<void*>(&fake_reg_name)},
        {"ggml_backend_dev_count", reinterpret_cast<void*>(&fake_dev_count)},
        {"ggml_backend_dev_get", reinterpret_cast<void*>(&fake_dev_get)},
        {"ggml_backend_dev_type", reinterpret_cast<void*>(&fake_dev_type)},
        {"ggml_backend_dev_backend_reg", reinterpret_cast<void*>(&fake_dev_backend_reg)},
        {"ggml_backend_dev_memory", reinterpret_cast<void*>(&fake_dev_memory)},
        {"ggml_backend_dev_name", reinterpret_cast<void*>(&fake_dev_name)},
        {"ggml_backend_dev_description", reinterpret_cast<void*>(&fake_dev_description)},
        {"llama_model_load_from_file", reinterpret_cast<void*>(&fake_load)},
        {"llama_decode", reinterpret_cast<void*>(&fake_decode)},
        {"llama_init_from_model", reinterpret_cast<void*>(&fake_init)},
    };
    for (const auto& [fake, address] : fakes) {
        if (std::strcmp(fake, name) == 0) return address;
    }
    return nullptr;
}

void install_fake_gpu_runtime()
{
    TestHooks::set_runtime_symbol_resolver(&fake_gpu_runtime_symbol);
}

} // namespace tessary::test
