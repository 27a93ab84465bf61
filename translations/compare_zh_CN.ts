<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare configurations</source>
        <translation>比较配置</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Configuration in the editors</source>
        <translation>编辑器中的配置</translation>
    </message>
    <message>
        <source>Configuration file...</source>
        <translation>配置文件...</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A：</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B：</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reading the module: %p%</source>
        <translation>正在读取模块：%p%</translation>
    </message>
    <message>
        <source>Only differences</source>
        <translation>仅显示差异</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>另存为 CSV...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Comparison saved to %1.</source>
        <translation>比较结果已保存到 %1。</translation>
    </message>
    <message>
        <source>The comparison was not saved: %1</source>
        <translation>比较结果未保存：%1</translation>
    </message>
    <message>
        <source>Configuration comparison</source>
        <translation>配置比较</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>no file chosen</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取%1：%2</translation>
    </message>
    <message>
        <source>%1 is not on an editor page.</source>
        <translation>%1不在编辑页面上。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Cannot go to %1: %2.</source>
        <translation>无法转到%1：%2。</translation>
    </message>
    <message>
        <source>The sources changed: press Compare to compare them.</source>
        <translation>比较来源已更改：请按“比较”重新比较。</translation>
    </message>
</context>
<context>
    <name>ComparisonPrintout</name>
    <message>
        <source>Configuration comparison</source>
        <translation>配置比较</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第%1页</translation>
    </message>
    <message>
        <source>A: %1</source>
        <translation>A：%1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <translation>B：%1</translation>
    </message>
</context>
<context>
    <name>ConfigComparison</name>
    <message>
        <source>the first configuration does not fit the editors (%1)</source>
        <translation>第一个配置不适合编辑器（%1）</translation>
    </message>
    <message>
        <source>the second configuration does not fit the editors (%1)</source>
        <translation>第二个配置不适合编辑器（%1）</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>参数号</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>不同</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%1 of %2 settings differ</source>
        <translation>%2项设置中有%1项不同</translation>
    </message>
</context>
<context>
    <name>ConfigSources</name>
    <message>
        <source>%1 is no configuration file</source>
        <translation>%1不是配置文件</translation>
    </message>
    <message>
        <source>the module&apos;s configuration could not be read: %1</source>
        <translation>无法读取模块的配置：%1</translation>
    </message>
</context>
<context>
    <name>ConfigVerify</name>
    <message>
        <source>Verified: the module holds every setting written.</source>
        <translation>已校验：模块保存了写入的每一项设置。</translation>
    </message>
    <message>
        <source>Settings the module did not keep: %1</source>
        <translation>模块没有保存的设置：%1</translation>
    </message>
</context>
<context>
    <name>ConfigWords</name>
    <message>
        <source>Module address</source>
        <translation>模块地址</translation>
    </message>
    <message>
        <source>Night time: beginning</source>
        <translation>夜间：开始时间</translation>
    </message>
    <message>
        <source>Telephone number 1</source>
        <translation>电话号码1</translation>
    </message>
    <message>
        <source>Telephone number 2</source>
        <translation>电话号码2</translation>
    </message>
    <message>
        <source>Telephone number 3</source>
        <translation>电话号码3</translation>
    </message>
    <message>
        <source>Module password</source>
        <translation>模块密码</translation>
    </message>
    <message>
        <source>Module language</source>
        <translation>模块语言</translation>
    </message>
    <message>
        <source>Number of start attempts</source>
        <translation>起动次数</translation>
    </message>
    <message>
        <source>Electrify mode</source>
        <translation>上电模式</translation>
    </message>
    <message>
        <source>Oil pressure curve 1</source>
        <translation>油压曲线1</translation>
    </message>
    <message>
        <source>Oil pressure curve 1 axis</source>
        <translation>油压曲线1电阻轴</translation>
    </message>
    <message>
        <source>Coolant temperature curve</source>
        <translation>水温曲线</translation>
    </message>
    <message>
        <source>Coolant temperature curve axis</source>
        <translation>水温曲线电阻轴</translation>
    </message>
    <message>
        <source>Fuel level curve</source>
        <translation>燃油位曲线</translation>
    </message>
    <message>
        <source>Fuel level curve axis</source>
        <translation>燃油位曲线电阻轴</translation>
    </message>
    <message>
        <source>Digital input 1</source>
        <translation>开关量输入1</translation>
    </message>
    <message>
        <source>Digital input 2</source>
        <translation>开关量输入2</translation>
    </message>
    <message>
        <source>Digital input 3</source>
        <translation>开关量输入3</translation>
    </message>
    <message>
        <source>Digital input 4</source>
        <translation>开关量输入4</translation>
    </message>
    <message>
        <source>Digital input 5</source>
        <translation>开关量输入5</translation>
    </message>
    <message>
        <source>Digital input 6</source>
        <translation>开关量输入6</translation>
    </message>
    <message>
        <source>Relay output 1</source>
        <translation>继电器输出1</translation>
    </message>
    <message>
        <source>Relay output 2</source>
        <translation>继电器输出2</translation>
    </message>
    <message>
        <source>Relay output 3</source>
        <translation>继电器输出3</translation>
    </message>
    <message>
        <source>Relay output 4</source>
        <translation>继电器输出4</translation>
    </message>
    <message>
        <source>Relay output 5</source>
        <translation>继电器输出5</translation>
    </message>
    <message>
        <source>Relay output 6</source>
        <translation>继电器输出6</translation>
    </message>
    <message>
        <source>LED indicator 1</source>
        <translation>LED指示灯1</translation>
    </message>
    <message>
        <source>LED indicator 2</source>
        <translation>LED指示灯2</translation>
    </message>
    <message>
        <source>LED indicator 3</source>
        <translation>LED指示灯3</translation>
    </message>
    <message>
        <source>LED indicator 4</source>
        <translation>LED指示灯4</translation>
    </message>
    <message>
        <source>Maintenance time</source>
        <translation>维护时间</translation>
    </message>
    <message>
        <source>Maintenance action</source>
        <translation>维护动作</translation>
    </message>
    <message>
        <source>CT primary</source>
        <translation>电流互感器一次侧</translation>
    </message>
    <message>
        <source>Full load current</source>
        <translation>满载电流</translation>
    </message>
    <message>
        <source>Time multiplier</source>
        <translation>时间倍数</translation>
    </message>
    <message>
        <source>Sensing: generator poles, pickup, oil pressure</source>
        <translation>检测：发电机极数、转速传感器、油压</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>起动条件</translation>
    </message>
    <message>
        <source>Voltage transformer ratio</source>
        <translation>电压互感器变比</translation>
    </message>
    <message>
        <source>Scheduled runs, ON-LINE</source>
        <translation>定时运行，带载</translation>
    </message>
    <message>
        <source>Start weekly or monthly</source>
        <translation>每周或每月起动</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>起动时间</translation>
    </message>
    <message>
        <source>Run duration</source>
        <translation>运行时长</translation>
    </message>
    <message>
        <source>Alarm names of inputs 1-3</source>
        <translation>输入口1-3报警名称</translation>
    </message>
    <message>
        <source>Alarm names of inputs 4-6</source>
        <translation>输入口4-6报警名称</translation>
    </message>
    <message>
        <source>Configuration description</source>
        <translation>配置描述</translation>
    </message>
    <message>
        <source>Telephone number 4</source>
        <translation>电话号码4</translation>
    </message>
    <message>
        <source>Telephone number 5</source>
        <translation>电话号码5</translation>
    </message>
    <message>
        <source>Flywheel teeth</source>
        <translation>飞轮齿数</translation>
    </message>
    <message>
        <source>Overspeed overshoot</source>
        <translation>超速超调时间</translation>
    </message>
    <message>
        <source>Oil pressure curve 2</source>
        <translation>油压曲线2</translation>
    </message>
    <message>
        <source>Oil pressure curve 2 axis</source>
        <translation>油压曲线2电阻轴</translation>
    </message>
    <message>
        <source>Ambient temperature curve</source>
        <translation>机房温度曲线</translation>
    </message>
    <message>
        <source>Ambient temperature curve axis</source>
        <translation>机房温度曲线电阻轴</translation>
    </message>
    <message>
        <source>Generator poles</source>
        <translation>发电机极数</translation>
    </message>
    <message>
        <source>Transfer switch options</source>
        <translation>转换开关选项</translation>
    </message>
    <message>
        <source>Allow to load simultaneity</source>
        <translation>允许同时带载</translation>
    </message>
    <message>
        <source>Mains present rule</source>
        <translation>市电正常判定规则</translation>
    </message>
    <message>
        <source>SMS alarms</source>
        <translation>短信报警</translation>
    </message>
    <message>
        <source>SMS details</source>
        <translation>短信详情</translation>
    </message>
</context>
<context>
    <name>SettingRows</name>
    <message>
        <source>Module</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>杂项</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>定时器</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>市电</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>发电</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>发动机</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>定时开机</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开机条件</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>选项%1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>(off)</source>
        <translation>（关闭）</translation>
    </message>
    <message>
        <source>%1, point %2</source>
        <translation>%1，第%2点</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>VerifyResultDialog</name>
    <message>
        <source>Verify after writing</source>
        <translation>写入后校验</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>写入值</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>读回值</translation>
    </message>
</context>
</TS>
