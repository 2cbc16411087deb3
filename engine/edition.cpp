#include "engine/edition.h"

#include "engine/exchange.h"

namespace vornel {

const EditionInfo& Edition(StoreEdition edition) {
    static const EditionInfo pro{StoreEdition::Pro,        "ProPreviewHolder",
                                 {"编辑框28", "编辑框27"}, T("测试测试我是Oruvel"),
                                 "TaobaoItemCollector",    ItemPickFile(),
                                 T("专业"),                "pro",
                                 "Pro"};
    static const EditionInfo basic{StoreEdition::Basic,      "BasicPreviewHolder",
                                   {"编辑框15", "编辑框16"}, T("我是Oruvel基础版"),
                                   "TaobaoItemCollector",    ItemPickFile(),
                                   T("基础"),                "basic",
                                   "Basic"};
    static const EditionInfo tmall{StoreEdition::Tmall,   "TmallPreviewHolder",
                                   {"编辑框15"},          T("天猫版测试"),
                                   "TmallItemCollector",  TmallItemPickFile(),
                                   T("天猫"),             "tmall",
                                   "Tmall"};
    switch (edition) {
        case StoreEdition::Basic: return basic;
        case StoreEdition::Tmall: return tmall;
        case StoreEdition::Pro: break;
    }
    return pro;
}

}  // namespace vornel
