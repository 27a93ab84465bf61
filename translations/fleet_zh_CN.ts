<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FleetReport</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>FleetRun</name>
    <message>
        <source>port is busy</source>
        <translation>端口忙</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>%1 (address %2)</source>
        <translation>%1（地址 %2）</translation>
    </message>
    <message>
        <source>nothing was written: %1 share the line, and a write goes to every module on it</source>
        <translation>未写入任何内容：%1 共用此线路，写入会到达线路上的每个模块</translation>
    </message>
</context>
<context>
    <name>FleetTexts</name>
    <message>
        <source>cancelled: not done</source>
        <translation>已取消：未执行</translation>
    </message>
</context>
<context>
    <name>Inventory</name>
    <message>
        <source>expected NAME, PORT and ADDRESS separated by tabs, found %1 field(s)</source>
        <translation>应为以制表符分隔的名称、端口和地址，实际有 %1 个字段</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>名称为空</translation>
    </message>
    <message>
        <source>the port of %1 is empty</source>
        <translation>%1 的端口为空</translation>
    </message>
    <message>
        <source>the port %1: %2</source>
        <translation>端口 %1：%2</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; of %2 is not a number from %3 to %4</source>
        <translation>%2 的地址“%1”不是 %3 到 %4 之间的数字</translation>
    </message>
    <message>
        <source>the name %1 is already that of line %2</source>
        <translation>名称 %1 已被第 %2 行使用</translation>
    </message>
    <message>
        <source>the name %1 gives the same file name (%2) as line %3</source>
        <translation>名称 %1 的文件名（%2）与第 %3 行相同</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
</context>
<context>
    <name>ModuleJob</name>
    <message>
        <source>the port was lost</source>
        <translation>端口已断开</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>no valid answer (%1)</source>
        <translation>无有效应答（%1）</translation>
    </message>
    <message>
        <source>cancelled: %1</source>
        <translation>已取消：%1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>probing</source>
        <translation>正在探测</translation>
    </message>
    <message>
        <source>answers, but its version: %1</source>
        <translation>有应答，但读取版本时：%1</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>identifying</source>
        <translation>正在识别</translation>
    </message>
    <message>
        <source>polling</source>
        <translation>正在轮询</translation>
    </message>
    <message>
        <source>no alarms</source>
        <translation>无报警</translation>
    </message>
    <message>
        <source>alarms: %1</source>
        <translation>报警：%1</translation>
    </message>
    <message>
        <source>reading block %1 of 3</source>
        <translation>正在读取第 %1 块（共 3 块）</translation>
    </message>
    <message>
        <source>the configuration could not be read: %1</source>
        <translation>无法读取配置：%1</translation>
    </message>
    <message>
        <source>the configuration does not decode: %1</source>
        <translation>配置无法解码：%1</translation>
    </message>
    <message>
        <source>saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>record %1 of %2</source>
        <translation>记录 %1 / %2</translation>
    </message>
    <message>
        <source>reading the event log</source>
        <translation>正在读取事件记录</translation>
    </message>
    <message>
        <source>the event log status: %1</source>
        <translation>事件记录状态：%1</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>记录 %1：%2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>saved to %1, events read: %2</source>
        <translation>已保存到 %1，读取事件数：%2</translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>未写入任何内容：%1</translation>
    </message>
    <message>
        <source>no valid answer to the identification request; nothing was written</source>
        <translation>识别请求无有效应答；未写入任何内容</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>未写入任何内容</translation>
    </message>
    <message>
        <source>reading the backup</source>
        <translation>正在读取备份</translation>
    </message>
    <message>
        <source>the configuration could not be read for the backup: %1; nothing was written</source>
        <translation>无法读取配置作为备份：%1；未写入任何内容</translation>
    </message>
    <message>
        <source>writing %1%</source>
        <translation>正在写入 %1%</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1；未写入任何内容</translation>
    </message>
    <message>
        <source>the write stopped at %1%: %2; the module is partly written</source>
        <translation>写入在 %1% 处停止：%2；模块只写入了一部分</translation>
    </message>
    <message>
        <source>written to module version %1</source>
        <translation>已写入版本 %1 的模块</translation>
    </message>
    <message>
        <source>reading back</source>
        <translation>正在回读</translation>
    </message>
    <message>
        <source>%1, but could not be read back: %2</source>
        <translation>%1，但无法回读：%2</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>正在设置时钟</translation>
    </message>
    <message>
        <source>the clock setting stopped: %1; the module is partly written</source>
        <translation>时钟设置中断：%1；模块只写入了一部分</translation>
    </message>
    <message>
        <source>clock set to %1</source>
        <translation>时钟已设为 %1</translation>
    </message>
</context>
</TS>
