/*
 * Turns each row of a CSV table into a configured Tool, puts it on the tray and registers it with
 * ToolManager. loadTools reads the cells by column name and uses pageOf for the page number. The
 * tray and the callback are optional, and a row that yields no tool is skipped without ending the
 * load.
 */
#include "tool/ToolTable.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Vec2.h"
#include "framework/CSVParse.h"
#include "tool/Tool.h"
#include "tool/ToolBean.h"
#include "tool/ToolManager.h"
#include "tool/ToolPageControl.h"

int ToolTable::pageOf(const std::string& cell) {
    // strtol saturates at the long's limits; a page past an int's is past every page all the same.
    const long page = std::strtol(cell.c_str(), nullptr, 10);
    // The type is spelled out because the int limits and the long value would not deduce one
    // common type.
    return static_cast<int>(std::clamp<long>(page, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int ToolTable::loadTools(const std::string& path, ToolPageControl* tray, engine::Node* model,
                         const ToolAdded& toolAdded) {
    CSVParse* table = CSVParse::create(path.c_str());
    if (table == nullptr) {
        ENGINE_LOG_WARN("tool", "file not found: %s", path.c_str());
        // A table with only a header also returns 0, so the count alone does not tell the two
        // cases apart.
        return 0;
    }
    ToolManager* manager = ToolManager::getInstance();
    int built = 0;
    for (unsigned int row = 1; row < table->getRows(); ++row) {
        // Made anew for each row because it captures the row number by value.
        auto cell = [table, row](const char* column) { return std::string(table->getDatas(row, column)); };
        Tool* tool = Tool::create(cell("defaultImg"), cell("selectImg"), cell("useImg"));
        if (tool == nullptr) {
            ENGINE_LOG_WARN("tool", "file broken: %s (row %u names no defaultImg; no tool)", path.c_str(), row);
            continue;
        }
        tool->setToolTag(cell("tag"));
        tool->setDragPoint(engine::pointFromString(cell("dragPoint")));
        tool->setResponsePoint(engine::pointFromString(cell("responsePoint")));
        tool->setActionPoint(engine::pointFromString(cell("actionPoint")));

        tool->setDefaultState(manager->addDefaultEffect(cell("defaultEffect")));
        tool->setBeforeState(manager->addBeforeEffect(cell("beforeEffect")));
        tool->setUsingState(manager->addUsingEffect(cell("usingEffect")));
        tool->setAfterState(manager->addAfterEffect(cell("afterEffect")));
        tool->setClickState(manager->addClickEffect(cell("clickEffect")));
        tool->setLogicCode(manager->addLogic(cell("logic")));

        // Without a tray the tool is still configured, registered and passed to toolAdded, but
        // this function places it nowhere.
        if (tray) {
            // Pages count from 1; the tray opens one past its last and takes anything below the first as it.
            const int page = pageOf(cell("page"));
            // Gaps are not filled: in a tray of one page, two rows with page 5 open two new pages,
            // one each.
            tray->addTool(tool, page > 0 ? page - 1 : -1);
        }

        ToolBean bean;
        bean.modelNode = model;
        bean.boneName = cell("boneName");
        bean.brushPath = cell("brushPath");
        bean.targetPath = cell("targetPath");
        bean.particle = cell("particle");
        bean.soundLoop = cell("soundLoop");
        bean.soundClick = cell("soundClick");
        tool->setLogicData(bean);

        // Comes after all the setters, so the manager and toolAdded receive a finished tool.
        manager->registerTool(tool);
        if (toolAdded) toolAdded(tool);
        ++built;
    }
    return built;
}
