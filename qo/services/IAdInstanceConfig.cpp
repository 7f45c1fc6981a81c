/*
 * Reads the "instance" of an ad entry as a tree and builds ads from it. An array becomes a
 * waterfall whose elements are parsed by the same function, and other values become a single ad of
 * one network. createAd() walks the tree again, asking the network manager for an ad at each leaf
 * and collecting the results in a multi-ad at each array.
 */
#include "qo/services/IAdInstanceConfig.hpp"

#include "qo/ads/MultiBannerAd.hpp"
#include "qo/ads/MultiFullScreenAd.hpp"
#include "qo/services/AdsConfigUtils.hpp"
#include "qo/services/NetworkConfig.hpp"

#include <nlohmann/json.hpp>

namespace qo::services {
namespace {

using nlohmann::json;

template <class Ad>
class SingleInstanceConfig final : public IAdInstanceConfig<Ad> {
public:
    SingleInstanceConfig(ads::AdFormat format, const json& value)
        : format_(format),
          network_(AdsConfigUtils::parseNetwork(value.at("network").get<std::string>())),
          id_(value.value("id", "")) {}

    std::shared_ptr<Ad> createAd(INetworkConfigManager& networks) const override {
        const auto ad = std::dynamic_pointer_cast<Ad>(networks.createAd(network_, format_, id_));
        // The cast gives an empty pointer if the network yields no ad or one without the interface
        // Ad, such as the plain NullAd of a network that has no entry. The format's own null ad
        // takes its place, so wrappers and waterfalls get something they can call.
        return ad ? ad : std::dynamic_pointer_cast<Ad>(createNullAd(format_));
    }

private:
    ads::AdFormat format_;
    ads::AdNetwork network_;
    std::string id_;
};

template <class Ad, class Multi>
class WaterfallInstanceConfig final : public IAdInstanceConfig<Ad> {
public:
    WaterfallInstanceConfig(ads::AdFormat format, const json& list, int depth) {
        // The outermost array has depth 1, so 32 nested arrays pass and the 33rd is rejected
        // before its elements are read.
        if (depth > IAdInstanceConfig<Ad>::MaxDepth) {
            AdsConfigUtils::reject("waterfalls are nested too deeply");
        }
        for (const json& value : list) {
            instances_.push_back(IAdInstanceConfig<Ad>::parse(format, value, depth));
        }
    }

    std::shared_ptr<Ad> createAd(INetworkConfigManager& networks) const override {
        const auto waterfall = std::make_shared<Multi>();
        // Items keep the order of the document's list. An empty list gives a waterfall without
        // items.
        for (const auto& instance : instances_) {
            waterfall->addItem(instance->createAd(networks));
        }
        return waterfall;
    }

private:
    std::vector<std::shared_ptr<IAdInstanceConfig<Ad>>> instances_;
};

} // namespace

template <class Ad>
std::shared_ptr<IAdInstanceConfig<Ad>> IAdInstanceConfig<Ad>::parse(ads::AdFormat format, const json& value,
                                                                    int depth) {
    using Multi =
        std::conditional_t<std::is_same_v<Ad, ads::IBannerAd>, ads::MultiBannerAd, ads::MultiFullScreenAd>;
    if (value.is_array()) {
        return std::make_shared<WaterfallInstanceConfig<Ad, Multi>>(format, value, depth + 1);
    }
    return std::make_shared<SingleInstanceConfig<Ad>>(format, value);
}

// parse() is defined in this source file, so other files can link only to the instantiations made
// here. A further ad interface needs its own line.
template class IAdInstanceConfig<ads::IBannerAd>;
template class IAdInstanceConfig<ads::IFullScreenAd>;

} // namespace qo::services
